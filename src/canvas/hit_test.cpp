#include "canvas/hit_test.h"

#include <algorithm>
#include <cmath>

namespace canvas {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kDotsPerInch = 96;
constexpr double kCharWidthEm = 0.6;   // average advance of a proportional font
constexpr double kLineHeightEm = 1.2;  // ascent + descent + leading

struct Frame {  // a box with x0 <= x1 and y0 <= y1
    double x0, y0, x1, y1;
};

Frame normalised(const Box& b) {
    return {std::min(b.x0, b.x1), std::min(b.y0, b.y1), std::max(b.x0, b.x1), std::max(b.y0, b.y1)};
}

// Outline half width plus the pointer slack.
double reach(const ShapeStyle& style) {
    return (style.outline ? style.outlineWidth / 2 : 0) + kCloseEnough;
}

// Inside the box grown by `grow` on every side (a negative grow shrinks it).
bool insideBox(const Frame& f, double grow, double x, double y) {
    return x >= f.x0 - grow && x <= f.x1 + grow && y >= f.y0 - grow && y <= f.y1 + grow;
}

// Inside the ellipse inscribed in the box after growing it by `grow`.
bool insideEllipse(const Frame& f, double grow, double x, double y) {
    const double a = (f.x1 - f.x0) / 2 + grow;
    const double b = (f.y1 - f.y0) / 2 + grow;
    if (a <= 0 || b <= 0) return false;
    const double dx = (x - (f.x0 + f.x1) / 2) / a;
    const double dy = (y - (f.y0 + f.y1) / 2) / b;
    return dx * dx + dy * dy <= 1;
}

template <class InsideFn>
bool hitsBoxed(const Box& box, const ShapeStyle& style, InsideFn inside, double x, double y) {
    const Frame f = normalised(box);
    const double r = reach(style);
    if (style.fill) return inside(f, r, x, y);
    if (!style.outline) return false;
    // A hollow shape: the ring between the outline grown and shrunk by the reach.
    // A shape too small to shrink that far has no hole.
    return inside(f, r, x, y) && !inside(f, -r, x, y);
}

double distanceToSegment(double x0, double y0, double x1, double y1, double x, double y) {
    const double vx = x1 - x0;
    const double vy = y1 - y0;
    const double length2 = vx * vx + vy * vy;
    double t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (x0 + t * vx), y - (y0 + t * vy));
}

bool nearPolyline(const Polyline& l, double x, double y) {
    const double reach = l.style.width / 2;
    if (l.points.size() == 1) {
        return std::hypot(x - l.points[0].x, y - l.points[0].y) <= reach;
    }
    for (std::size_t i = 1; i < l.points.size(); ++i) {
        const Point& a = l.points[i - 1];
        const Point& b = l.points[i];
        if (distanceToSegment(a.x, a.y, b.x, b.y, x, y) <= reach) return true;
    }
    return false;
}

std::size_t characterCount(std::string_view utf8) {
    // Count code points: every byte except UTF-8 continuation bytes.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

double pixelSize(const Font& font) { return font.size * kDotsPerInch / kPointsPerInch; }

TextSize approximateTextSize(std::string_view text, const Font& font) {
    const double em = pixelSize(font);
    return {kCharWidthEm * em * static_cast<double>(characterCount(text)), kLineHeightEm * em};
}

bool hits(const Shape& shape, double x, double y) {
    if (const auto* picture = std::get_if<Picture>(&shape)) {
        if (picture->image.empty()) return false;
        const PixelRect r = pictureRect(*picture);
        return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
    }
    if (const auto* oval = std::get_if<Oval>(&shape)) {
        return hitsBoxed(oval->box, oval->style, insideEllipse, x, y);
    }
    if (const auto* rectangle = std::get_if<Rectangle>(&shape)) {
        return hitsBoxed(rectangle->box, rectangle->style, insideBox, x, y);
    }
    if (const auto* line = std::get_if<Line>(&shape)) {
        // No slack for lines: a thin aim line drawn across a ball must not take the presses
        // meant for the ball under it.
        return distanceToSegment(line->x0, line->y0, line->x1, line->y1, x, y) <=
               line->style.width / 2;
    }
    if (const auto* polyline = std::get_if<Polyline>(&shape)) return nearPolyline(*polyline, x, y);
    const auto& text = std::get<Text>(shape);
    const TextSize size = approximateTextSize(text.text, text.style.font);
    double middleX = text.x;
    if (text.style.anchor == Anchor::West) middleX += size.width / 2;
    if (text.style.anchor == Anchor::East) middleX -= size.width / 2;
    return std::abs(x - middleX) <= size.width / 2 && std::abs(y - text.y) <= size.height / 2;
}

}  // namespace canvas
