// Reads a screenshot (PNG) and answers questions about its pixels, for the end-to-end
// scripts. Coordinates are image pixels; boxes include both corners and are clipped to the
// image. A colour C is written R,G,B; a pixel matches it when no channel differs by more
// than the tolerance.
//
//   pixel_probe IMAGE size                                 -> "W H"
//   pixel_probe IMAGE rgb X Y [X Y ...]                    -> "R G B" per point
//   pixel_probe IMAGE is X Y C TOL                         -> exit 0 if it matches, else 1
//   pixel_probe IMAGE count X0 Y0 X1 Y1 C TOL              -> matching pixels in the box
//   pixel_probe IMAGE centroid X0 Y0 X1 Y1 C TOL           -> "N CX CY" of matching pixels
//   pixel_probe IMAGE bbox X0 Y0 X1 Y1 C TOL               -> "N BX0 BY0 BX1 BY1" of them
//   pixel_probe IMAGE line X0 Y0 X1 Y1 C TOL               -> "HITS SAMPLES" along a segment
//   pixel_probe IMAGE ring CX CY RADIUS C TOL              -> "HITS SAMPLES" around a circle
//   pixel_probe IMAGE diff OTHER X0 Y0 X1 Y1 TOL           -> pixels in the box that differ
//
// Exit status 2 on bad arguments or an unreadable picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    bool load(const char* path) {
        SDL_Surface* raw = IMG_Load(path);
        if (raw == nullptr) {
            std::fprintf(stderr, "pixel_probe: cannot read %s: %s\n", path, IMG_GetError());
            return false;
        }
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
        if (rgb == nullptr) {
            std::fprintf(stderr, "pixel_probe: cannot convert %s: %s\n", path, SDL_GetError());
            return false;
        }
        width_ = rgb->w;
        height_ = rgb->h;
        pixels_.resize(static_cast<size_t>(width_) * height_);
        const auto* bytes = static_cast<const unsigned char*>(rgb->pixels);
        for (int y = 0; y < height_; ++y) {
            const unsigned char* row = bytes + static_cast<size_t>(y) * rgb->pitch;
            for (int x = 0; x < width_; ++x) {
                pixels_[static_cast<size_t>(y) * width_ + x] = {row[3 * x], row[3 * x + 1],
                                                                row[3 * x + 2]};
            }
        }
        SDL_FreeSurface(rgb);
        return true;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

bool matches(Rgb a, Rgb b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

struct Box {
    int x0, y0, x1, y1;
};

// Orders the corners and clips the box to the picture.
Box clip(const Picture& pic, double ax, double ay, double bx, double by) {
    Box box{static_cast<int>(std::lround(std::min(ax, bx))),
            static_cast<int>(std::lround(std::min(ay, by))),
            static_cast<int>(std::lround(std::max(ax, bx))),
            static_cast<int>(std::lround(std::max(ay, by)))};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, pic.width() - 1);
    box.y1 = std::min(box.y1, pic.height() - 1);
    return box;
}

class Args {
public:
    Args(int argc, char** argv, int first) : argc_(argc), argv_(argv), next_(first) {}
    bool left(int n) const { return argc_ - next_ >= n; }
    bool done() const { return next_ == argc_; }
    double number() {
        char* end = nullptr;
        const double v = std::strtod(argv_[next_], &end);
        if (end == argv_[next_] || *end != '\0' || !std::isfinite(v)) {
            std::fprintf(stderr, "pixel_probe: not a number: %s\n", argv_[next_]);
            std::exit(2);
        }
        ++next_;
        return v;
    }
    int whole() { return static_cast<int>(std::lround(number())); }
    Rgb colour() {
        const char* text = argv_[next_];
        Rgb c{};
        int used = 0;
        if (std::sscanf(text, "%d,%d,%d%n", &c.r, &c.g, &c.b, &used) != 3 || text[used] != '\0') {
            std::fprintf(stderr, "pixel_probe: not a colour R,G,B: %s\n", text);
            std::exit(2);
        }
        ++next_;
        return c;
    }
    const char* text() { return argv_[next_++]; }

private:
    int argc_;
    char** argv_;
    int next_;
};

int usage() {
    std::fprintf(stderr,
                 "usage: pixel_probe IMAGE size | rgb X Y... | is X Y R,G,B TOL |\n"
                 "       count X0 Y0 X1 Y1 R,G,B TOL | centroid X0 Y0 X1 Y1 R,G,B TOL |\n"
                 "       bbox X0 Y0 X1 Y1 R,G,B TOL | line X0 Y0 X1 Y1 R,G,B TOL |\n"
                 "       ring CX CY RADIUS R,G,B TOL | diff OTHER X0 Y0 X1 Y1 TOL\n");
    return 2;
}

int rgbAt(const Picture& pic, Args& args) {
    if (args.done() || !args.left(2)) return usage();
    while (args.left(2)) {
        const int x = args.whole(), y = args.whole();
        if (!pic.inside(x, y)) {
            std::fprintf(stderr, "pixel_probe: (%d, %d) is outside the picture\n", x, y);
            return 2;
        }
        const Rgb c = pic.at(x, y);
        std::printf("%d %d %d\n", c.r, c.g, c.b);
    }
    return args.done() ? 0 : usage();
}

int isColour(const Picture& pic, Args& args) {
    if (!args.left(4)) return usage();
    const int x = args.whole(), y = args.whole();
    const Rgb want = args.colour();
    const int tol = args.whole();
    if (!pic.inside(x, y)) {
        std::fprintf(stderr, "pixel_probe: (%d, %d) is outside the picture\n", x, y);
        return 2;
    }
    const Rgb c = pic.at(x, y);
    std::printf("%d %d %d\n", c.r, c.g, c.b);
    return matches(c, want, tol) ? 0 : 1;
}

enum class Summary { Count, Centroid, Bounds };

int countColour(const Picture& pic, Args& args, Summary summary) {
    if (!args.left(6)) return usage();
    const double ax = args.number(), ay = args.number(), bx = args.number(), by = args.number();
    const Rgb want = args.colour();
    const int tol = args.whole();
    const Box box = clip(pic, ax, ay, bx, by);
    long n = 0;
    double sx = 0, sy = 0;
    Box found{pic.width(), pic.height(), -1, -1};
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!matches(pic.at(x, y), want, tol)) continue;
            ++n;
            sx += x;
            sy += y;
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x),
                     std::max(found.y1, y)};
        }
    }
    switch (summary) {
        case Summary::Count:
            std::printf("%ld\n", n);
            break;
        case Summary::Centroid:
            if (n == 0) {
                std::printf("0 -1 -1\n");
            } else {
                std::printf("%ld %.2f %.2f\n", n, sx / n, sy / n);
            }
            break;
        case Summary::Bounds:
            if (n == 0) {
                std::printf("0 -1 -1 -1 -1\n");
            } else {
                std::printf("%ld %d %d %d %d\n", n, found.x0, found.y0, found.x1, found.y1);
            }
            break;
    }
    return 0;
}

// A sample point hits when a pixel of its 3 x 3 neighbourhood matches, so a one-pixel line
// or outline drawn with any rounding is found.
bool hitNear(const Picture& pic, double x, double y, Rgb want, int tol) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (pic.inside(cx + dx, cy + dy) && matches(pic.at(cx + dx, cy + dy), want, tol))
                return true;
        }
    }
    return false;
}

// Samples the segment every pixel.
int alongLine(const Picture& pic, Args& args) {
    if (!args.left(6)) return usage();
    const double ax = args.number(), ay = args.number(), bx = args.number(), by = args.number();
    const Rgb want = args.colour();
    const int tol = args.whole();
    const int samples = std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay))));
    int hits = 0;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        if (hitNear(pic, ax + t * (bx - ax), ay + t * (by - ay), want, tol)) ++hits;
    }
    std::printf("%d %d\n", hits, samples + 1);
    return 0;
}

// Samples the circle about every pixel of its circumference.
int aroundRing(const Picture& pic, Args& args) {
    if (!args.left(5)) return usage();
    const double cx = args.number(), cy = args.number(), radius = args.number();
    const Rgb want = args.colour();
    const int tol = args.whole();
    const int samples = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * radius)));
    int hits = 0;
    for (int i = 0; i < samples; ++i) {
        const double a = 2 * std::numbers::pi * i / samples;
        if (hitNear(pic, cx + radius * std::cos(a), cy + radius * std::sin(a), want, tol)) ++hits;
    }
    std::printf("%d %d\n", hits, samples);
    return 0;
}

int differences(const Picture& pic, Args& args) {
    if (!args.left(6)) return usage();
    Picture other;
    if (!other.load(args.text())) return 2;
    if (other.width() != pic.width() || other.height() != pic.height()) {
        std::fprintf(stderr, "pixel_probe: the pictures differ in size\n");
        return 2;
    }
    const double ax = args.number(), ay = args.number(), bx = args.number(), by = args.number();
    const int tol = args.whole();
    const Box box = clip(pic, ax, ay, bx, by);
    long n = 0;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!matches(pic.at(x, y), other.at(x, y), tol)) ++n;
        }
    }
    std::printf("%ld\n", n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    Picture pic;
    if (!pic.load(argv[1])) return 2;
    const std::string command = argv[2];
    Args args(argc, argv, 3);
    int status = 2;
    if (command == "size") {
        std::printf("%d %d\n", pic.width(), pic.height());
        status = 0;
    } else if (command == "rgb") {
        status = rgbAt(pic, args);
    } else if (command == "is") {
        status = isColour(pic, args);
    } else if (command == "count") {
        status = countColour(pic, args, Summary::Count);
    } else if (command == "centroid") {
        status = countColour(pic, args, Summary::Centroid);
    } else if (command == "bbox") {
        status = countColour(pic, args, Summary::Bounds);
    } else if (command == "line") {
        status = alongLine(pic, args);
    } else if (command == "ring") {
        status = aroundRing(pic, args);
    } else if (command == "diff") {
        status = differences(pic, args);
    } else {
        return usage();
    }
    if (status != 2 && !args.done()) return usage();
    return status;
}
