// The pictures as written: decoded from their PNG files and read pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "atlas_sheet.h"
#include "constanten.h"
#include "draw_job.h"
#include "files.h"
#include "launch.h"
#include "shot_picture.h"
#include "shot_scene.h"
#include "shots.h"
#include "spoor.h"
#include "tip_face.h"
#include "tipmap_sheet.h"

namespace {

using biljart::Bal;
using canvas::Colour;
using cli::Json;
using drawtest::ShotCase;
using drawtest::TempDir;

const bool kRegistered = [] {
    cli::draw::registerDrawOp();
    return true;
}();

bool near(Colour c, Colour want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

constexpr Colour kCloth{0, 167, 222};  // the table picture's cloth
bool cloth(Colour c) { return near(c, kCloth, 12); }

Colour at(const canvas::Image& image, double x, double y) {
    return image.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Whether any pixel of the 3 x 3 around (x, y) satisfies `test`: a 2 px line drawn through a
// point covers its pixel or a neighbour.
template <class Test>
bool around(const canvas::Image& image, double x, double y, Test test) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (test(image.pixel(cx + dx, cy + dy))) return true;
    return false;
}

// Draws a job's picture into a folder of its own and reads it back.
canvas::Image drawn(Json job, const std::string& what, const TempDir& dir) {
    job["op"] = "draw";
    job["what"] = what;
    job["out"] = dir / "picture.png";
    const Json answer = cli::runJob(job);
    const canvas::Image image = drawtest::decodeFile(dir / "picture.png");
    EXPECT_EQ(answer["out"], dir / "picture.png");
    EXPECT_EQ(answer["width"], image.width());
    EXPECT_EQ(answer["height"], image.height());
    return image;
}

struct Traced {
    std::vector<std::array<double, 6>> rows;  // white, red, yellow: the launch, then each step
};

// The track from the shot job's own trace, apart from the drawing code.
Traced traced(Json job) {
    job["trace"] = true;
    const Json answer = cli::runJob(job);
    const Json& pos = job["pos"];
    Traced t;
    t.rows.push_back({pos[2].get<double>(), pos[3].get<double>(), pos[4].get<double>(),
                      pos[5].get<double>(), pos[0].get<double>(), pos[1].get<double>()});
    for (const Json& row : answer["trace"]) t.rows.push_back(row.get<std::array<double, 6>>());
    return t;
}

// Where tip i lies on a face: the grid's offset, in panel pixels, times the face's scale.
canvas::Point tipAt(const cli::draw::TipFace& face, int i) {
    return {face.centre.x + face.scale * biljart::kTipGrid[i].x,
            face.centre.y + face.scale * biljart::kTipGrid[i].y};
}

class ShotPicture : public testing::TestWithParam<ShotCase> {
protected:
    std::string what() const { return GetParam().job["op"] == "drag" ? "drag" : "shot"; }
};

TEST_P(ShotPicture, PathsRunThroughEveryTracedPositionInTheirBallsColour) {
    TempDir dir;
    const canvas::Image image = drawn(GetParam().job, what(), dir);
    ASSERT_EQ(image.width(), 766);
    ASSERT_EQ(image.height(), 421 + cli::draw::kCaptionHeight);
    const Traced t = traced(GetParam().job);
    const auto& first = t.rows.front();
    const auto& last = t.rows.back();
    // Where a ball picture lies over the paths: at the start and at rest.
    const auto underABall = [&](double x, double y) {
        for (const auto& s : {first, last})
            for (int b = 0; b < 3; ++b)
                if (std::hypot(x - s[2 * b], y - s[2 * b + 1]) < 12) return true;
        return false;
    };
    // Each path in a colour that reads as its ball's: white, red, yellow.
    const std::function<bool(Colour)> looksLike[] = {
        [](Colour c) { return c.r > 220 && c.g > 220 && c.b > 220; },
        [](Colour c) { return c.r > 150 && c.g < 80 && c.b < 80; },
        [](Colour c) { return c.r > 200 && c.g > 170 && c.b < 80; },
    };
    for (int b = 0; b < 3; ++b) {
        if (first[2 * b] == last[2 * b] && first[2 * b + 1] == last[2 * b + 1]) continue;
        int checked = 0;
        int inColour = 0;
        for (const auto& row : t.rows) {
            const double x = row[2 * b];
            const double y = row[2 * b + 1];
            ASSERT_TRUE(around(image, x, y, [](Colour c) { return !cloth(c); }))
                << "ball " << b << " at " << x << "," << y << " shows bare cloth";
            if (underABall(x, y)) continue;
            ++checked;
            inColour += around(image, x, y, looksLike[b]);
        }
        // Where paths cross, the one drawn later covers the other.
        EXPECT_GE(inColour, checked * 95 / 100) << "ball " << b << " of " << checked;
    }
}

TEST_P(ShotPicture, ClothAwayFromThePathsIsBare) {
    TempDir dir;
    const canvas::Image image = drawn(GetParam().job, what(), dir);
    const Traced t = traced(GetParam().job);
    int bare = 0;
    for (double y = biljart::kBoven; y <= biljart::kOnder; y += 7) {
        for (double x = biljart::kLinks; x <= biljart::kRechts; x += 7) {
            bool clear = true;
            for (const auto& row : t.rows) {
                for (int b = 0; b < 3 && clear; ++b)
                    clear = std::hypot(x - row[2 * b], y - row[2 * b + 1]) > 14;
                if (!clear) break;
            }
            const auto& s = biljart::kStartPositie;  // the spot marks
            for (auto [sx, sy] :
                 {std::pair{s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, {s[0], 162.7}, {379.4, s[1]}})
                clear = clear && std::hypot(x - sx, y - sy) > 3;
            if (!clear) continue;
            ++bare;
            ASSERT_TRUE(cloth(at(image, x, y))) << x << "," << y;
        }
    }
    EXPECT_GT(bare, 1000);
}

TEST_P(ShotPicture, ContactsAreRingedAndCushionsNumberedOnTheCushion) {
    TempDir dir;
    const canvas::Image image = drawn(GetParam().job, what(), dir);
    const auto launched = GetParam().job["op"] == "drag" ? cli::launchedDrag(GetParam().job)
                                                         : cli::launchedShot(GetParam().job);
    const biljart::Spoor track = biljart::neemSpoorOp(launched);
    const auto scene = cli::draw::shotScene(track, "");
    for (const auto& m : scene.cushions) {
        // Left of the digit, inside the white disc.
        EXPECT_TRUE(near(at(image, m.label.x - 5, m.label.y), Colour::white(), 10))
            << "cushion " << m.number;
    }
    const auto dark = [](Colour c) { return c.r + c.g + c.b < 150; };
    for (const auto& c : track.balContacten) {
        int ringSides = 0;
        for (auto [dx, dy] : {std::pair{5.5, 0.0}, {-5.5, 0.0}, {0.0, 5.5}, {0.0, -5.5}})
            ringSides += around(image, c.x + dx, c.y + dy, dark);
        EXPECT_GE(ringSides, 2) << "contact at " << c.x << "," << c.y;  // balls may cover some
    }
    // The caption strip holds light text on the rail.
    int light = 0;
    for (int y = 421 + 4; y < 421 + 26; ++y)
        for (int x = 0; x < 400; ++x) light += near(image.pixel(x, y), Colour{236, 236, 236}, 20);
    EXPECT_GT(light, 150);
}

// Where the segments a0-a1 and b0-b1 cross, if they do.
std::optional<canvas::Point> crossing(canvas::Point a0, canvas::Point a1, canvas::Point b0,
                                      canvas::Point b1) {
    const double rx = a1.x - a0.x, ry = a1.y - a0.y;
    const double sx = b1.x - b0.x, sy = b1.y - b0.y;
    const double d = rx * sy - ry * sx;
    if (d == 0) return std::nullopt;  // parallel
    const double t = ((b0.x - a0.x) * sy - (b0.y - a0.y) * sx) / d;
    const double u = ((b0.x - a0.x) * ry - (b0.y - a0.y) * rx) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return canvas::Point{a0.x + t * rx, a0.y + t * ry};
}

// The cue ball's path is the one a player studies: where it crosses an object ball's path, it
// lies on top. Checked at every crossing clear of what is drawn over the paths (the balls at
// rest, the rings, the cushions' numbers), in shots from the start whose paths cross often, on
// red and on yellow.
TEST(ShotPaths, TheCueBallsPathLiesOnTopWhereThePathsCross) {
    struct Crossing {
        double aim;
        bool red;
        double tipX;
    };
    constexpr Crossing kShots[] = {{23, true, 0}, {71, true, 0}, {71, false, 10}};
    const Colour cueColour = cli::draw::pathColour(Bal::wit);
    int checked = 0;
    for (const Crossing& shot : kShots) {
        const Json job = drawtest::shotJob(shot.aim, shot.red, 1.0, shot.tipX, 0);
        SCOPED_TRACE(job.dump());
        const biljart::Spoor track = biljart::neemSpoorOp(cli::launchedShot(job));
        const cli::draw::ShotScene scene = cli::draw::shotScene(track, "");
        std::vector<std::pair<canvas::Point, double>> covered;  // centre, radius in px
        for (int b = 0; b < 3; ++b)
            covered.push_back({{scene.end[2 * b], scene.end[2 * b + 1]}, 13});
        for (const canvas::Point& p : scene.contacts) covered.push_back({p, 10});
        for (const auto& m : scene.cushions) covered.push_back({m.label, 11});
        const auto clear = [&](canvas::Point p) {
            for (const auto& [centre, r] : covered)
                if (std::hypot(p.x - centre.x, p.y - centre.y) < r) return false;
            return true;
        };
        TempDir dir;
        const canvas::Image image = drawn(job, "shot", dir);
        const auto& w = scene.paths[biljart::index(Bal::wit)];
        for (Bal other : {Bal::rood, Bal::geel}) {
            const auto& o = scene.paths[static_cast<int>(other)];
            for (std::size_t i = 1; i < w.size(); ++i) {
                for (std::size_t j = 1; j < o.size(); ++j) {
                    const auto x = crossing(w[i - 1], w[i], o[j - 1], o[j]);
                    if (!x || !clear(*x)) continue;
                    ++checked;
                    // The path on top runs unbroken through the crossing, the other one is cut
                    // there: across the cue ball's path at the crossing (up to a pixel either
                    // side, as the drawing puts a path's points on whole pixels), it shows.
                    const double length = std::hypot(w[i].x - w[i - 1].x, w[i].y - w[i - 1].y);
                    const double nx = -(w[i].y - w[i - 1].y) / length;
                    const double ny = (w[i].x - w[i - 1].x) / length;
                    bool shows = false;
                    for (double k : {-1.0, -0.5, 0.0, 0.5, 1.0})
                        shows =
                            shows || near(at(image, x->x + k * nx, x->y + k * ny), cueColour, 40);
                    EXPECT_TRUE(shows)
                        << "the " << (other == Bal::rood ? "red" : "yellow")
                        << " path lies over the cue ball's at " << x->x << "," << x->y;
                }
            }
        }
    }
    EXPECT_GE(checked, 10) << "too few crossings to tell";
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotPicture, testing::ValuesIn(drawtest::shotCases()),
                         [](const auto& info) { return info.param.name; });

struct MapCase {
    const char* name;
    Json pos;
    double aim;
    bool red;
    double speed;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class TipmapPicture : public testing::TestWithParam<MapCase> {};

TEST_P(TipmapPicture, EachDotHasTheColourOfItsCodeInTheTipmapJob) {
    const MapCase& c = GetParam();
    const Json job = {{"op", "tipmap"},
                      {"pos", c.pos},
                      {"aim", c.aim},
                      {"target_red", c.red},
                      {"speed", c.speed}};
    const auto codes = cli::runJob(job)["codes"].get<std::vector<int>>();
    TempDir dir;
    const canvas::Image image = drawn(job, "tipmap", dir);
    const cli::draw::TipFace face = cli::draw::tipmapFace();
    ASSERT_GE(face.scale * 116, 400);  // px, the face drawn
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        const Colour p = at(image, tipAt(face, i).x, tipAt(face, i).y);
        const int shown = near(p, {230, 0, 0}, 40)       ? 2
                          : near(p, {0, 0, 0}, 40)       ? 1
                          : near(p, {150, 140, 118}, 30) ? 0
                                                         : -1;
        EXPECT_EQ(shown, codes[i])
            << "tip " << i << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, TipmapPicture,
    testing::Values(MapCase{"startNothingScores", drawtest::startPos(), 46.5, true, 1.0},
                    MapCase{"startThinOnRed", drawtest::startPos(), 84, true, 1.0},
                    MapCase{"cornerOnePoint", Json::array({411, 137, 378, 287, 172, 347}), 11, true,
                            0.49}),
    [](const auto& info) { return std::string(info.param.name); });

// By margin: every scoring dot has the shade of its margin in the robust tipmap job, from
// fragile (dark) to forgiving (bright); a tip that scores nothing keeps its grey mark.
TEST(TipmapPicture, RobustDotsAreShadedByTheMarginsOfTheTipmapJob) {
    for (const char* level : {"club", "beginner"}) {
        SCOPED_TRACE(level);
        const Json job = {{"op", "tipmap"}, {"pos", drawtest::startPos()},
                          {"aim", 16},      {"target_red", true},
                          {"speed", 1.0},   {"robust", true},
                          {"level", level}, {"samples", 32}};
        const Json answer = cli::runJob(job);
        const auto codes = answer["codes"].get<std::array<int, biljart::kTipAantal>>();
        const auto margins = answer["margins"].get<std::array<double, biljart::kTipAantal>>();
        TempDir dir;
        const canvas::Image image = drawn(job, "tipmap", dir);
        const cli::draw::TipFace face = cli::draw::tipmapFace();
        std::set<double> shades;
        for (int i = 0; i < biljart::kTipAantal; ++i) {
            const Colour p = at(image, tipAt(face, i).x, tipAt(face, i).y);
            const Colour want = codes[i] == 0 ? Colour{150, 140, 118}
                                              : cli::draw::dotForMargin(codes[i], margins[i]).fill;
            EXPECT_TRUE(near(p, want, 3))
                << "tip " << i << " code " << codes[i] << " margin " << margins[i] << ": "
                << int(p.r) << "," << int(p.g) << "," << int(p.b);
            if (codes[i] == 2) shades.insert(margins[i]);
        }
        EXPECT_GE(shades.size(), 3u) << "margins that differ, or the shades show nothing";
    }
    // Brighter is more forgiving, for both kinds.
    for (int code : {1, 2}) {
        const Colour fragile = cli::draw::dotForMargin(code, 0.1).fill;
        const Colour forgiving = cli::draw::dotForMargin(code, 0.9).fill;
        EXPECT_GT(forgiving.r + forgiving.g + forgiving.b, fragile.r + fragile.g + fragile.b);
    }
}

TEST(AtlasPicture, DotsAreTheTableOfCodesAndTheFramesTheSearchsAnswer) {
    const Json job = {{"op", "bestaim"},
                      {"pos", drawtest::startPos()},
                      {"aim", 46.5},
                      {"target_red", true},
                      {"speed", 1.0}};
    TempDir dir;
    const canvas::Image image = drawn(job, "atlas", dir);
    const auto best = cli::runJob(job)["best"].get<std::pair<double, double>>();
    const cli::draw::Atlas atlas = cli::draw::playAtlas(biljart::kStartPositie, 1.0, true);
    const Colour byCode[3] = {{150, 140, 118}, {0, 0, 0}, {230, 0, 0}};
    for (int a = 0; a < biljart::kRichtAantal; ++a) {
        const cli::draw::TipFace face = cli::draw::atlasFace(a);
        for (int t = 0; t < biljart::kTipAantal; ++t) {
            const canvas::Point p = tipAt(face, t);
            ASSERT_EQ(at(image, p.x, p.y), byCode[atlas.codes[a][t]])
                << "aim " << a << " tip " << t;
        }
        const canvas::Box cell = cli::draw::atlasCell(a);
        const Colour top = at(image, (cell.x0 + cell.x1) / 2, cell.y0 + 1);
        const int aim = biljart::kRichtLijst[a];
        if (aim == best.first) {
            EXPECT_EQ(top, cli::draw::kThreeCushionFrame) << "aim " << aim;
        } else if (aim == best.second) {
            EXPECT_EQ(top, cli::draw::kCaromFrame) << "aim " << aim;
        } else {
            EXPECT_EQ(top, (Colour{240, 238, 230})) << "aim " << aim << " is framed";
        }
    }
}

}  // namespace
