// The built-in pictures: present, decodable from the compiled-in bytes, at their
// sizes, colour modes and transparency, and looking the part where the game relies
// on it (cloth edges at the cushion lines, the cue-tip circle, the slider strip).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets.h"
#include "decoded_picture.h"

namespace {

using assets_test::DecodedPicture;
using assets_test::Rgba;

enum class Format { PngRgba, PngPalette, PngRgb, Gif };
enum class Clear {
    Opaque,     // every pixel alpha 255
    Outside,    // the four corners alpha 0, the centre alpha 255
    AllPartly,  // every pixel 0 < alpha < 255
};

struct PictureCase {
    const char* name;
    Format format;
    int width;
    int height;
    Clear clear;
};

constexpr PictureCase kPictures[] = {
    {"biljart_image", Format::PngRgba, 766, 421, Clear::Opaque},
    {"schaduw", Format::PngRgba, 18, 18, Clear::AllPartly},
    {"wittebal", Format::PngRgba, 18, 18, Clear::Outside},
    {"gelebal", Format::PngPalette, 18, 18, Clear::Outside},
    {"rodebal", Format::PngRgba, 18, 18, Clear::Outside},
    {"demo", Format::PngPalette, 64, 16, Clear::Opaque},
    {"stop", Format::PngPalette, 64, 16, Clear::Opaque},
    {"reset", Format::PngPalette, 64, 16, Clear::Opaque},
    {"hint", Format::PngPalette, 64, 16, Clear::Opaque},
    {"H", Format::PngPalette, 64, 16, Clear::Opaque},
    {"effect", Format::PngPalette, 64, 16, Clear::Opaque},
    {"halverode", Format::Gif, 118, 79, Clear::Outside},
    {"halvewitte", Format::Gif, 116, 78, Clear::Outside},
    {"halvegele", Format::Gif, 119, 79, Clear::Outside},
    {"snelheid", Format::PngRgb, 70, 15, Clear::Opaque},
    {"grrood", Format::PngPalette, 83, 43, Clear::Outside},
    {"grgeel", Format::PngPalette, 83, 43, Clear::Outside},
    {"balrood", Format::PngRgba, 18, 18, Clear::Outside},
    {"balgeel", Format::PngPalette, 18, 18, Clear::Outside},
    {"halvegelestoot", Format::Gif, 116, 78, Clear::Outside},
    {"halvewittedoel", Format::Gif, 118, 79, Clear::Outside},
    {"grwit", Format::PngPalette, 83, 43, Clear::Outside},
    {"balwit", Format::PngRgba, 18, 18, Clear::Outside},
    {"speed", Format::PngRgb, 70, 15, Clear::Opaque},
};

// Test listings name the picture rather than dumping the parameter's bytes.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

DecodedPicture decodeOrFail(std::string_view name) {
    const assets::Asset* asset = assets::find(name);
    if (!asset) {
        ADD_FAILURE() << "no built-in picture " << name;
        return {};
    }
    std::string error;
    auto pic = DecodedPicture::decode(*asset, error);
    if (!pic) {
        ADD_FAILURE() << name << " does not decode: " << error;
        return {};
    }
    return *pic;
}

bool near(const Rgba& p, int r, int g, int b, int tol) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

// Mean colour of the opaque pixels in rows [y0, y1).
Rgba meanOpaque(const DecodedPicture& pic, int y0, int y1) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            const Rgba p = pic.at(x, y);
            if (p.a == 255) {
                r += p.r, g += p.g, b += p.b, ++n;
            }
        }
    }
    if (n == 0) return {0, 0, 0, 0};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n), 255};
}

enum class Colour { Cream, OrangeYellow, LemonYellow, Red };

// Broad colour families, wide enough for any shading, narrow enough that no two
// families overlap.
bool inFamily(const Rgba& m, Colour c) {
    switch (c) {
        case Colour::Cream:
            return std::min({m.r, m.g, m.b}) > 110 && m.r >= m.b + 10 && std::abs(m.r - m.g) < 20;
        case Colour::OrangeYellow:
            return m.r > 140 && m.g > 0.55 * m.r && m.g < 0.85 * m.r && m.b < 0.35 * m.r;
        case Colour::LemonYellow:
            return m.r > 180 && m.g > 0.88 * m.r && m.b < 0.5 * m.r;
        case Colour::Red:
            return m.r > 110 && m.g < 0.4 * m.r && m.b < 0.4 * m.r;
    }
    return false;
}

std::string describe(const Rgba& p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ", " + std::to_string(p.a) + ")";
}

// ---------------------------------------------------------------------------

TEST(Catalogue, HoldsExactlyTheTwentyFourPicturesOnceEach) {
    std::set<std::string_view> names;
    for (const assets::Asset& a : assets::all()) {
        EXPECT_TRUE(names.insert(a.name).second) << "twice: " << a.name;
        EXPECT_NE(a.data, nullptr);
        EXPECT_GT(a.size, 0u);
    }
    std::set<std::string_view> expected;
    for (const PictureCase& c : kPictures) expected.insert(c.name);
    EXPECT_EQ(names, expected);
}

TEST(Catalogue, FindsByExactFieldNameOnly) {
    for (const PictureCase& c : kPictures) {
        const assets::Asset* a = assets::find(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->name, c.name);
        const auto every = assets::all();
        EXPECT_TRUE(a >= every.data() && a < every.data() + every.size()) << c.name;
    }
    for (const char* missing : {"", "h", "Hint", "halve", "biljart", "ballhit7", "stop.png"}) {
        EXPECT_EQ(assets::find(missing), nullptr) << missing;
    }
}

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, IsEncodedInItsStatedFormat) {
    const PictureCase& c = GetParam();
    const assets::Asset* a = assets::find(c.name);
    ASSERT_NE(a, nullptr);
    if (c.format == Format::Gif) {
        ASSERT_GE(a->size, 6u);
        // 89a: the version that carries a transparent colour.
        EXPECT_EQ(std::memcmp(a->data, "GIF89a", 6), 0);
        return;
    }
    constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GE(a->size, 33u);
    ASSERT_EQ(std::memcmp(a->data, kPng, sizeof kPng), 0);
    ASSERT_EQ(std::memcmp(a->data + 12, "IHDR", 4), 0);
    const int colourType = a->data[25];
    const int expected = c.format == Format::PngRgba ? 6 : c.format == Format::PngPalette ? 3 : 2;
    EXPECT_EQ(colourType, expected);
    auto be32 = [&](std::size_t at) {
        return (a->data[at] << 24) | (a->data[at + 1] << 16) | (a->data[at + 2] << 8) |
               a->data[at + 3];
    };
    EXPECT_EQ(be32(16), c.width);
    EXPECT_EQ(be32(20), c.height);
}

TEST_P(Picture, DecodesAtItsStatedSize) {
    const PictureCase& c = GetParam();
    const DecodedPicture pic = decodeOrFail(c.name);
    EXPECT_EQ(pic.width(), c.width);
    EXPECT_EQ(pic.height(), c.height);
}

TEST_P(Picture, FollowsItsTransparencyRule) {
    const PictureCase& c = GetParam();
    const DecodedPicture pic = decodeOrFail(c.name);
    ASSERT_EQ(pic.width(), c.width);
    ASSERT_EQ(pic.height(), c.height);
    const int w = c.width, h = c.height;
    switch (c.clear) {
        case Clear::Opaque:
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(pic.at(x, y).a, 255) << "at " << x << "," << y;
            break;
        case Clear::Outside:
            for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
                EXPECT_EQ(pic.at(x, y).a, 0) << "corner " << x << "," << y;
            EXPECT_EQ(pic.at(w / 2, h / 2).a, 255) << "centre";
            break;
        case Clear::AllPartly:
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int a = pic.at(x, y).a;
                    ASSERT_GT(a, 0) << "at " << x << "," << y;
                    ASSERT_LT(a, 255) << "at " << x << "," << y;
                }
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The table: the cloth lies exactly between the cushion lines.

struct ClothProbe {
    int x, y;
    bool cloth;
};

constexpr ClothProbe kClothProbes[] = {
    {37, 200, false},  {38, 200, true},  {39, 200, true},   {726, 200, true}, {727, 200, true},
    {728, 200, false}, {383, 37, false}, {383, 38, true},   {383, 39, true},  {383, 382, true},
    {383, 383, false}, {38, 38, true},   {727, 382, true},  {37, 37, false},  {728, 383, false},
    {383, 211, true},  {0, 0, false},    {765, 420, false},
};

TEST(TablePicture, ClothColourStopsExactlyAtTheCushionLines) {
    const DecodedPicture pic = decodeOrFail("biljart_image");
    ASSERT_EQ(pic.width(), 766);
    for (const ClothProbe& p : kClothProbes) {
        const Rgba px = pic.at(p.x, p.y);
        EXPECT_EQ(near(px, 0, 167, 222, 12), p.cloth)
            << "at " << p.x << "," << p.y << ": " << describe(px);
    }
}

TEST(TablePicture, HasDarkGreyFrameAndBlueCushions) {
    const DecodedPicture pic = decodeOrFail("biljart_image");
    ASSERT_EQ(pic.width(), 766);
    // Middle of the frame on each side, about 10 px in from the edge.
    for (auto [x, y] : {std::pair{10, 210}, {755, 210}, {383, 10}, {383, 410}}) {
        const Rgba p = pic.at(x, y);
        EXPECT_LT(std::max({p.r, p.g, p.b}), 110) << "frame at " << x << "," << y;
        EXPECT_LT(std::abs(p.r - p.b), 20) << "frame not grey at " << x << "," << y;
    }
    // Middle of each cushion strip, and its lighter edge against the cloth.
    for (auto [x, y, ex, ey] : {std::tuple{29, 210, 37, 210},
                                {736, 210, 728, 210},
                                {383, 29, 383, 37},
                                {383, 391, 383, 383}}) {
        const Rgba mid = pic.at(x, y);
        const Rgba edge = pic.at(ex, ey);
        EXPECT_GT(mid.b, mid.r + 80) << "cushion not blue at " << x << "," << y;
        EXPECT_FALSE(near(mid, 0, 167, 222, 12)) << "cushion looks like cloth";
        EXPECT_GT(edge.luma(), mid.luma() + 20) << "no lighter edge at " << ex << "," << ey;
    }
}

// ---------------------------------------------------------------------------
// Balls: the right colour, with a highlight up to the upper left.

struct BallCase {
    const char* name;
    Colour colour;
};

constexpr BallCase kBalls[] = {
    {"wittebal", Colour::Cream}, {"gelebal", Colour::OrangeYellow}, {"rodebal", Colour::Red},
    {"balrood", Colour::Red},    {"balgeel", Colour::OrangeYellow}, {"balwit", Colour::Cream},
};

class Ball : public ::testing::TestWithParam<BallCase> {};

TEST_P(Ball, HasItsColourAndAGlossyHighlight) {
    const DecodedPicture pic = decodeOrFail(GetParam().name);
    ASSERT_EQ(pic.width(), 18);
    const Rgba mean = meanOpaque(pic, 0, pic.height());
    EXPECT_TRUE(inFamily(mean, GetParam().colour)) << "mean " << describe(mean);

    int best = -1, bx = 0, by = 0;
    long sum = 0, n = 0;
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            const Rgba p = pic.at(x, y);
            if (p.a != 255) continue;
            sum += p.luma(), ++n;
            if (p.luma() > best) best = p.luma(), bx = x, by = y;
        }
    }
    ASSERT_GT(n, 0);
    EXPECT_LT(bx, 9);
    EXPECT_LT(by, 9);
    EXPECT_GT(best, sum / n + 60) << "no highlight";
    EXPECT_GT(best, 220);
}

INSTANTIATE_TEST_SUITE_P(AllBalls, Ball, ::testing::ValuesIn(kBalls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BallPictures, SelectorIconsLookLikeTheTableBalls) {
    EXPECT_EQ(decodeOrFail("balrood"), decodeOrFail("rodebal"));
    EXPECT_EQ(decodeOrFail("balgeel"), decodeOrFail("gelebal"));
    EXPECT_EQ(decodeOrFail("balwit"), decodeOrFail("wittebal"));
}

TEST(Shadow, IsDarkAndDensestInTheMiddle) {
    const DecodedPicture pic = decodeOrFail("schaduw");
    ASSERT_EQ(pic.width(), 18);
    const int centre = pic.at(9, 9).a;
    EXPECT_GT(centre, 100);
    for (auto [x, y] : {std::pair{0, 0}, {17, 0}, {0, 17}, {17, 17}, {0, 9}, {9, 0}})
        EXPECT_LT(pic.at(x, y).a, centre / 3) << x << "," << y;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) EXPECT_LT(pic.at(x, y).luma(), 60);
}

// ---------------------------------------------------------------------------
// The half-ball close-ups.

struct HalfBallCase {
    const char* name;
    Colour colour;
    bool cueBall;  // carries the cue-tip target
};

constexpr HalfBallCase kHalfBalls[] = {
    {"halverode", Colour::Red, false},          {"halvewitte", Colour::Cream, true},
    {"halvegele", Colour::OrangeYellow, false}, {"halvegelestoot", Colour::OrangeYellow, true},
    {"halvewittedoel", Colour::Cream, false},
};

class HalfBall : public ::testing::TestWithParam<HalfBallCase> {};

TEST_P(HalfBall, NearlyFillsThePictureAndRunsOffTheBottom) {
    const DecodedPicture pic = decodeOrFail(GetParam().name);
    ASSERT_GT(pic.width(), 0);
    const int w = pic.width(), h = pic.height();
    auto opaqueInRow = [&](int y) {
        int n = 0;
        for (int x = 0; x < w; ++x) n += pic.at(x, y).a == 255;
        return n;
    };
    int widest = 0;
    for (int y = 0; y < h; ++y) widest = std::max(widest, opaqueInRow(y));
    EXPECT_GE(widest, w * 9 / 10);
    EXPECT_GE(opaqueInRow(h - 1), w * 3 / 4) << "the ball should be cut off at the bottom";
    EXPECT_LT(opaqueInRow(0), w / 4) << "the top of the ball should be round";
    // Only fully clear or fully solid: GIF has one transparent colour.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_TRUE(pic.at(x, y).a == 0 || pic.at(x, y).a == 255);
    const Rgba mean = meanOpaque(pic, 0, h);
    EXPECT_TRUE(inFamily(mean, GetParam().colour)) << "mean " << describe(mean);
}

// The cross-hair's horizontal arm is far darker than the ball 3 rows above it; an object ball's
// shading changes little over 3 rows.
TEST_P(HalfBall, ShowsTheCrossHairOnlyAsTheCueBall) {
    const DecodedPicture pic = decodeOrFail(GetParam().name);
    ASSERT_GT(pic.width(), 0);
    const int cx = pic.width() / 2, cy = pic.height() / 2;
    int ink = 0;
    for (int d = -25; d <= 25; ++d)
        ink += pic.at(cx + d, cy).luma() + 50 < pic.at(cx + d, cy - 3).luma();
    if (GetParam().cueBall) {
        EXPECT_GE(ink, 45);
    } else {
        EXPECT_EQ(ink, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllHalfBalls, HalfBall, ::testing::ValuesIn(kHalfBalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The cue-ball close-ups of either cue ball: the panel's tip offsets are read from their centre.
class CueBallPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(CueBallPicture, BlackCircleOfRadius28_5AroundThePictureCentre) {
    const DecodedPicture pic = decodeOrFail(GetParam());
    ASSERT_EQ(pic.width(), 116);
    ASSERT_EQ(pic.height(), 78);
    const double cx = 58.0, cy = 39.0;  // the picture's centre
    auto lumaAt = [&](double x, double y) {
        return pic.at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))).luma();
    };
    // Walk 36 rays out from the centre, each 5 degrees off the next, so that none runs
    // along the cross-hair, and find where each crosses the darkest ink.
    std::vector<std::pair<double, double>> hits;
    for (int k = 0; k < 36; ++k) {
        const double t = (10.0 * k + 5.0) * std::numbers::pi / 180.0;
        const double ux = std::cos(t), uy = std::sin(t);
        int darkest = 255;
        for (double r = 24.0; r <= 33.0; r += 0.25)
            darkest = std::min(darkest, lumaAt(cx + r * ux, cy + r * uy));
        EXPECT_LT(darkest, 80) << "no ink at " << 10 * k + 5 << " degrees";
        EXPECT_GT(lumaAt(cx + 22.0 * ux, cy + 22.0 * uy), darkest + 50)
            << "the circle should be thin, at " << 10 * k + 5 << " degrees";
        double sum = 0;
        int n = 0;
        for (double r = 24.0; r <= 33.0; r += 0.25) {
            if (lumaAt(cx + r * ux, cy + r * uy) <= darkest + 10) sum += r, ++n;
        }
        hits.emplace_back(cx + sum / n * ux, cy + sum / n * uy);
    }
    double mx = 0, my = 0;
    for (auto [x, y] : hits) mx += x, my += y;
    mx /= hits.size();
    my /= hits.size();
    double radius = 0;
    for (auto [x, y] : hits) radius += std::hypot(x - mx, y - my);
    radius /= hits.size();
    EXPECT_NEAR(mx, cx, 1.0);
    EXPECT_NEAR(my, cy, 1.0);
    EXPECT_NEAR(radius, 28.5, 0.75);
}

TEST_P(CueBallPicture, CrossHairThroughTheCircleCentre) {
    const DecodedPicture pic = decodeOrFail(GetParam());
    ASSERT_EQ(pic.width(), 116);
    for (int d : {-25, -20, -12, -5, 5, 12, 20, 25}) {
        EXPECT_LT(pic.at(58 + d, 39).luma(), 70) << "horizontal arm at " << d;
        EXPECT_LT(pic.at(58, 39 + d).luma(), 70) << "vertical arm at " << d;
        // Beside the arms the ball shows through: the lines are thin.
        EXPECT_GT(pic.at(58 + d, 36).luma(), 110) << "horizontal arm too thick at " << d;
        EXPECT_GT(pic.at(55, 39 + d).luma(), 110) << "vertical arm too thick at " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(BothCueBalls, CueBallPicture,
                         ::testing::Values("halvewitte", "halvegelestoot"),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------------------
// Buttons.

struct ButtonCase {
    const char* name;
    int minInk;  // width in pixels of the text
    int maxInk;
};

constexpr ButtonCase kButtons[] = {
    {"demo", 20, 54}, {"stop", 18, 54}, {"reset", 20, 54},
    {"hint", 16, 54}, {"H", 5, 14},     {"effect", 20, 54},
};

class Button : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(Button, GreyBevelledFaceWithCentredBlackText) {
    const ButtonCase& c = GetParam();
    const DecodedPicture pic = decodeOrFail(c.name);
    ASSERT_EQ(pic.width(), 64);
    ASSERT_EQ(pic.height(), 16);
    const Rgba face = pic.at(4, 4);
    EXPECT_TRUE(face.r == face.g && face.g == face.b && face.r > 150 && face.r < 230)
        << describe(face);
    EXPECT_GT(pic.at(0, 0).luma(), face.luma()) << "light bevel top left";
    EXPECT_GT(pic.at(0, 8).luma(), face.luma());
    EXPECT_LT(pic.at(63, 15).luma(), face.luma()) << "dark bevel bottom right";
    EXPECT_LT(pic.at(63, 8).luma(), face.luma());
    EXPECT_LT(pic.at(32, 15).luma(), face.luma());

    int left = 64, right = -1, ink = 0;
    for (int y = 2; y < 14; ++y) {
        for (int x = 2; x < 62; ++x) {
            const Rgba p = pic.at(x, y);
            if (p.luma() < 60) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GT(ink, 10) << "no text";
    EXPECT_GE(right - left + 1, c.minInk);
    EXPECT_LE(right - left + 1, c.maxInk);
    EXPECT_NEAR((left + right + 1) / 2.0, 32.0, 2.5) << "text not centred";
}

INSTANTIATE_TEST_SUITE_P(AllButtons, Button, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Buttons, EachCarriesItsOwnText) {
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        for (std::size_t j = i + 1; j < std::size(kButtons); ++j)
            EXPECT_FALSE(decodeOrFail(kButtons[i].name) == decodeOrFail(kButtons[j].name))
                << kButtons[i].name << " and " << kButtons[j].name;
}

// ---------------------------------------------------------------------------

// The speed bar in each language: its word spans the bar, the shorter English one less of it.
struct SpeedBarCase {
    const char* name;
    int leftBefore, rightAfter;  // px, the white letters start left of and end right of these
};
constexpr SpeedBarCase kSpeedBars[] = {{"snelheid", 10, 59}, {"speed", 20, 49}};

TEST(SpeedBar, BlackBarWithWhiteLettersAcrossItsWidth) {
    for (const SpeedBarCase& c : kSpeedBars) {
        SCOPED_TRACE(c.name);
        const DecodedPicture pic = decodeOrFail(c.name);
        ASSERT_EQ(pic.width(), 70);
        ASSERT_EQ(pic.height(), 15);
        int white = 0, left = 70, right = -1;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 70; ++x) {
                const Rgba p = pic.at(x, y);
                EXPECT_EQ(p.r, p.g);  // black and white only, shades of grey at the edges
                EXPECT_EQ(p.g, p.b);
                if (p.luma() > 200) {
                    ++white;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        for (auto [x, y] : {std::pair{0, 0}, {69, 0}, {0, 14}, {69, 14}, {35, 0}, {35, 14}})
            EXPECT_LT(pic.at(x, y).luma(), 20) << x << "," << y;
        EXPECT_GT(white, 80);
        EXPECT_LT(white, 70 * 15 / 3) << "letters should be outlines, not a white bar";
        EXPECT_LT(left, c.leftBefore);
        EXPECT_GT(right, c.rightAfter);
    }
}

// ---------------------------------------------------------------------------
// Slider pictures: a ball with the aim dot's strip across the whole width.

struct SliderCase {
    const char* name;
    Colour ball;
    int tickR, tickG, tickB;  // the tick colour, within 40 per channel
};

constexpr SliderCase kSliders[] = {
    {"grrood", Colour::Red, 255, 150, 180},
    {"grgeel", Colour::LemonYellow, 128, 128, 0},
    {"grwit", Colour::Cream, 150, 110, 40},
};

class Slider : public ::testing::TestWithParam<SliderCase> {};

TEST_P(Slider, BallWithTickedStripAcrossTheMiddle) {
    const SliderCase& c = GetParam();
    const DecodedPicture pic = decodeOrFail(c.name);
    ASSERT_EQ(pic.width(), 83);
    ASSERT_EQ(pic.height(), 43);
    // The strip spans rows 17..25 over the whole width; the ball alone above and below.
    for (int x : {0, 2, 10, 72, 80, 82}) {  // between the ticks
        for (int y = 17; y <= 25; ++y) EXPECT_EQ(pic.at(x, y).a, 255) << x << "," << y;
        EXPECT_EQ(pic.at(x, 15).a, 0) << "above the strip at " << x;
        EXPECT_EQ(pic.at(x, 27).a, 0) << "below the strip at " << x;
        EXPECT_GT(pic.at(x, 21).luma(), 235) << "strip not white at " << x;
    }
    int ticks = 0;
    for (int x = 0; x < 83; ++x) ticks += near(pic.at(x, 21), c.tickR, c.tickG, c.tickB, 40);
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 30);
    // The ball: about 43 px across, centred.
    const Rgba ball = meanOpaque(pic, 3, 15);
    EXPECT_TRUE(inFamily(ball, c.ball)) << describe(ball);
    EXPECT_EQ(pic.at(41, 1).a, 255) << "ball top";
    EXPECT_EQ(pic.at(41, 41).a, 255) << "ball bottom";
    EXPECT_EQ(pic.at(41, 8).a, 255) << "ball above the strip";
    EXPECT_EQ(pic.at(21, 8).a, 0) << "left of the ball";
    EXPECT_EQ(pic.at(61, 34).a, 0) << "right of the ball";
}

INSTANTIATE_TEST_SUITE_P(EveryObjectBall, Slider, ::testing::ValuesIn(kSliders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
