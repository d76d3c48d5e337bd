// Drawing a window's canvases off-screen and reading the pixels back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "canvas/font_lookup.h"
#include "canvas/image_decode.h"
#include "canvas/offscreen.h"
#include "headless.h"
#include "test_images.h"
#include "window_fixture.h"

namespace {

using canvas::Colour;
using canvas::renderToSurface;
using canvas_test::discImage;
using canvas_test::solidImage;

const Colour kBlue = Colour::blue();
const Colour kRed = Colour::red();
const Colour kGreen = Colour::green();
const Colour kBlack = Colour::black();
const Colour kWhite = Colour::white();

class Render : public canvas_test::GameLayout, public testing::Test {};

TEST_F(Render, EachCanvasFillsItsPlaceWithItsBackground) {
    panel.setBackground(kRed);
    table.setBackground(kGreen);
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.width(), 766);
    EXPECT_EQ(shot.height(), 501);
    EXPECT_EQ(shot.pixel(0, 0), kRed);
    EXPECT_EQ(shot.pixel(765, 79), kRed);
    EXPECT_EQ(shot.pixel(0, 80), kGreen);
    EXPECT_EQ(shot.pixel(765, 500), kGreen);
}

TEST_F(Render, ACanvasWithAClearBackgroundShowsTheOneUnderIt) {
    panel.setBackground(kRed);
    canvas::Canvas& label = window.addCanvas(600, 0, 166, 80, Colour(0, 0, 0, 0));
    label.createRectangle({10, 10, 20, 20}, {.fill = kGreen});
    auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(600, 0), kRed);
    EXPECT_EQ(shot.pixel(765, 79), kRed);
    EXPECT_EQ(shot.pixel(615, 15), kGreen);  // its items over what lies under it
    panel.setBackground(kBlue);              // and whatever that becomes
    shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(600, 0), kBlue);
    EXPECT_EQ(shot.pixel(615, 15), kGreen);
}

TEST_F(Render, LaterItemsAreDrawnOverEarlierOnes) {
    const auto under = table.createRectangle({100, 100, 140, 140}, {.fill = kRed});
    const auto over = table.createRectangle({120, 120, 160, 160}, {.fill = kGreen});
    auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(130, 80 + 130), kGreen);  // the overlap
    EXPECT_EQ(shot.pixel(110, 80 + 110), kRed);
    table.remove(over);
    shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(130, 80 + 130), kRed);
    table.remove(under);
    table.createRectangle({120, 120, 160, 160}, {.fill = kGreen});
    table.createRectangle({100, 100, 140, 140}, {.fill = kRed});
    shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(130, 80 + 130), kRed);
}

TEST_F(Render, PictureIsCentredAndItsTransparentCornersShowWhatLiesBelow) {
    // 18 x 18 centred at (208.7, 254.7): pixels 200..217 and 246..263.
    table.createPicture(208.7, 254.7, discImage(18, kWhite));
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(209, 80 + 255), kWhite);
    EXPECT_EQ(shot.pixel(200, 80 + 255), kWhite);
    EXPECT_EQ(shot.pixel(217, 80 + 255), kWhite);
    EXPECT_EQ(shot.pixel(199, 80 + 255), kBlue);
    EXPECT_EQ(shot.pixel(218, 80 + 255), kBlue);
    EXPECT_EQ(shot.pixel(200, 80 + 246), kBlue);  // transparent corner
}

TEST_F(Render, MovingAndSwappingAPictureChangesThePixels) {
    const auto icon = panel.createPicture(95, 50, solidImage(18, 18, Colour{255, 255, 0}), "kleur");
    panel.setImageByTag("kleur", solidImage(18, 18, kRed));
    auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(95, 50), kRed);
    panel.move(icon, 100, 0);
    shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(95, 50), kBlue);
    EXPECT_EQ(shot.pixel(195, 50), kRed);
}

TEST_F(Render, HollowOvalShowsItsOutlineOnlyAndFilledOvalItsInside) {
    panel.createOval({25, 5, 68, 48}, {.outline = kBlack, .outlineWidth = 2});
    panel.createOval({142, 22, 151, 31}, {.fill = kBlack});
    const auto shot = renderToSurface(window);
    // The 2 px ring lies inside the box: columns 25 and 26 on the left, rows 46
    // and 47 at the bottom, around a centre at (46, 26).
    EXPECT_EQ(shot.pixel(46, 26), kBlue);
    EXPECT_EQ(shot.pixel(24, 26), kBlue);
    EXPECT_EQ(shot.pixel(25, 26), kBlack);
    EXPECT_EQ(shot.pixel(26, 26), kBlack);
    EXPECT_EQ(shot.pixel(28, 26), kBlue);
    EXPECT_EQ(shot.pixel(46, 46), kBlack);
    EXPECT_EQ(shot.pixel(46, 47), kBlack);
    EXPECT_EQ(shot.pixel(46, 49), kBlue);
    EXPECT_EQ(shot.pixel(146, 26), kBlack);
    EXPECT_EQ(shot.pixel(140, 26), kBlue);
}

TEST_F(Render, RectangleWithDefaultOutlineAndRedFill) {
    panel.createRectangle({75, 55.5, 80, 70.5}, {.fill = kRed});
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(77, 63), kRed);
    EXPECT_EQ(shot.pixel(75, 63), kBlack);  // outline column
    EXPECT_EQ(shot.pixel(79, 63), kBlack);  // on the last fill column, not inside it
    EXPECT_EQ(shot.pixel(78, 63), kRed);
    EXPECT_EQ(shot.pixel(77, 70), kBlack);  // bottom row
    EXPECT_EQ(shot.pixel(77, 69), kRed);
    EXPECT_EQ(shot.pixel(73, 63), kBlue);
    EXPECT_EQ(shot.pixel(80, 63), kBlue);
    EXPECT_EQ(shot.pixel(82, 63), kBlue);
}

TEST_F(Render, LinesFollowTheirEndPointsAndWidth) {
    table.createLine(100, 50, 300, 50, {.colour = kBlack, .width = 1});
    table.createLine(100, 150, 300, 150, {.colour = kRed, .width = 6});
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(200, 80 + 50), kBlack);
    EXPECT_EQ(shot.pixel(200, 80 + 52), kBlue);
    EXPECT_EQ(shot.pixel(200, 80 + 148), kRed);
    EXPECT_EQ(shot.pixel(200, 80 + 152), kRed);
    EXPECT_EQ(shot.pixel(200, 80 + 156), kBlue);
    EXPECT_EQ(shot.pixel(310, 80 + 150), kBlue);
}

TEST_F(Render, PolylinePassesThroughItsPoints) {
    // Right along y = 50, then down along x = 300; points closer than a pixel are skipped
    // but the path still reaches its last point.
    std::vector<canvas::Point> points{{100, 50}};
    for (int i = 1; i <= 400; ++i) points.push_back({100 + 0.5 * i, 50});
    points.push_back({300, 200});
    table.createPolyline(points, {.colour = kBlack, .width = 1});
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(150, 80 + 50), kBlack);
    EXPECT_EQ(shot.pixel(299, 80 + 50), kBlack);
    EXPECT_EQ(shot.pixel(300, 80 + 120), kBlack);
    EXPECT_EQ(shot.pixel(300, 80 + 200), kBlack);
    EXPECT_EQ(shot.pixel(200, 80 + 120), kBlue);  // inside the bend: nothing
    EXPECT_EQ(shot.pixel(300, 80 + 205), kBlue);  // past the end
}

TEST_F(Render, TextIsDrawnCentredOnItsPoint) {
    const canvas::Font counterFont{"Serif", 8, canvas::Weight::Bold};
    ASSERT_FALSE(canvas::findFontFile(canvas::fontPattern(counterFont)).empty());
    panel.createText(400, 15, "Caramboles: 0", {counterFont, kWhite});
    const auto shot = renderToSurface(window);
    int left = 766, right = -1, top = 80, bottom = -1;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 766; ++x) {
            const Colour p = shot.pixel(x, y);
            if (p.r > 128 && p.g > 128) {  // clearly white-ish over blue
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "no text pixels drawn";
    EXPECT_NEAR((left + right) / 2.0, 400, 2.0);  // px
    EXPECT_NEAR((top + bottom) / 2.0, 15, 3.0);   // px
    EXPECT_GT(right - left, 50);                  // 13 characters at about 11 px
    EXPECT_LT(right - left, 130);
    EXPECT_LT(bottom - top, 16);
}

// The leftmost and rightmost columns with light pixels in rows 20 to 59, where the anchored
// texts below lie; right < left when there are none.
template <class Shot>
std::pair<int, int> lightColumns(const Shot& shot) {
    int left = 766, right = -1;
    for (int y = 20; y < 60; ++y) {
        for (int x = 0; x < 766; ++x) {
            const Colour p = shot.pixel(x, y);
            if (p.r > 128 && p.g > 128) left = std::min(left, x), right = std::max(right, x);
        }
    }
    return {left, right};
}

TEST_F(Render, WestTextStartsAtItsPoint) {
    const canvas::Font font{"Serif", 10, canvas::Weight::Bold};
    panel.createText(400, 40, "Caramboles: 0", {font, kWhite, canvas::Anchor::West});
    const auto [left, right] = lightColumns(renderToSurface(window));
    ASSERT_GE(right, left) << "no text pixels drawn";
    EXPECT_GE(left, 400);
    EXPECT_LE(left, 403);  // px: the first glyph's side bearing
    EXPECT_GT(right, 460);
}

TEST_F(Render, EastTextEndsAtItsPoint) {
    const canvas::Font font{"Serif", 10, canvas::Weight::Bold};
    panel.createText(400, 40, "Caramboles: 0", {font, kWhite, canvas::Anchor::East});
    const auto [left, right] = lightColumns(renderToSurface(window));
    ASSERT_GE(right, left) << "no text pixels drawn";
    EXPECT_LE(right, 399);
    EXPECT_GE(right, 396);  // px: the last glyph's side bearing
    EXPECT_LT(left, 340);
}

TEST_F(Render, ScaledPictureCoversItsDrawnSizeSmoothly) {
    // Left half red, right half green, 4 x 2, drawn 10 times its size at (200, 100):
    // 40 x 20 pixels, x 180..219, y 90..109.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Colour c = x < 2 ? kRed : kGreen;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    table.createPicture({200, 100, canvas::Image::fromRgba(4, 2, std::move(rgba)), {.scale = 10}});
    const auto shot = renderToSurface(window);
    EXPECT_EQ(shot.pixel(181, 80 + 100), kRed);
    EXPECT_EQ(shot.pixel(218, 80 + 100), kGreen);
    EXPECT_EQ(shot.pixel(179, 80 + 100), kBlue);
    EXPECT_EQ(shot.pixel(220, 80 + 100), kBlue);
    EXPECT_EQ(shot.pixel(200, 80 + 89), kBlue);
    EXPECT_EQ(shot.pixel(200, 80 + 109).a, 255);
    EXPECT_NE(shot.pixel(200, 80 + 109), kBlue);
    // Smoothed: where the halves meet the colours blend instead of jumping.
    const Colour seam = shot.pixel(199, 80 + 100);
    EXPECT_GT(seam.r, 40);
    EXPECT_GT(seam.g, 40);
}

TEST_F(Render, ScaledPictureEdgesKeepThePictureColour) {
    // A white disc whose invisible pixels hold magenta, as a GIF's colour key leaves them,
    // drawn six times its size over black: no pixel anywhere turns pinkish.
    std::vector<std::uint8_t> rgba = discImage(18, kWhite).rgba();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0) rgba[i] = 255, rgba[i + 1] = 0, rgba[i + 2] = 255;
    }
    table.setBackground(kBlack);
    table.createPicture({300, 200, canvas::Image::fromRgba(18, 18, std::move(rgba)), {.scale = 6}});
    const auto shot = renderToSurface(window);
    int pink = 0;
    for (int y = 80 + 140; y < 80 + 260; ++y) {
        for (int x = 240; x < 360; ++x) {
            const Colour p = shot.pixel(x, y);
            pink += p.r > p.g + 30;
        }
    }
    EXPECT_EQ(pink, 0);
}

TEST_F(Render, FaintPictureLetsWhatLiesBelowShowThrough) {
    table.createPicture({300, 100, solidImage(20, 20, kRed), {.scale = 1, .opacity = 0.5}});
    table.createPicture(340, 100, solidImage(20, 20, kRed));  // the same, not faint
    const auto shot = renderToSurface(window);
    const Colour faint = shot.pixel(300, 80 + 100);
    EXPECT_NEAR(faint.r, 128, 2);
    EXPECT_EQ(faint.g, 0);
    EXPECT_NEAR(faint.b, 127, 2);
    EXPECT_EQ(shot.pixel(340, 80 + 100), kRed);
}

TEST_F(Render, HiddenCanvasIsNotDrawnAndShownAgainIs) {
    canvas::Canvas& overlay = window.addCanvas(100, 200, 50, 40, kGreen);
    EXPECT_EQ(renderToSurface(window).pixel(120, 220), kGreen);  // over the table
    window.setShown(overlay, false);
    EXPECT_EQ(renderToSurface(window).pixel(120, 220), kBlue);
    window.setShown(overlay, true);
    EXPECT_EQ(renderToSurface(window).pixel(120, 220), kGreen);
}

TEST_F(Render, SavedScreenshotDecodesToTheSamePixels) {
    panel.setBackground(kRed);
    table.createPicture(383, 211, discImage(40, kWhite));
    const auto shot = renderToSurface(window);
    const auto path = std::filesystem::temp_directory_path() /
                      ("canvas_render_test_" + std::to_string(::getpid()) + ".png");
    shot.savePng(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    const auto decoded = canvas::decodeImage(bytes.data(), bytes.size());
    ASSERT_EQ(decoded.width(), 766);
    ASSERT_EQ(decoded.height(), 501);
    EXPECT_EQ(decoded.rgba(), shot.rgba());
}

TEST_F(Render, EncodedPngIsTheFileSavePngWrites) {
    table.createPicture(383, 211, discImage(40, kRed));
    const auto shot = renderToSurface(window);
    const auto bytes = shot.encodePng();
    const auto decoded = canvas::decodeImage(bytes.data(), bytes.size());
    EXPECT_EQ(decoded.rgba(), shot.rgba());
    const auto path = std::filesystem::temp_directory_path() /
                      ("canvas_encode_test_" + std::to_string(::getpid()) + ".png");
    shot.savePng(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> saved((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    EXPECT_EQ(saved, bytes);
}

TEST(FontLookup, FindsAnInstalledFileForTheCounterFont) {
    const std::string file = canvas::findFontFile("Serif:bold");
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(canvas::fontPattern({"Serif", 8, canvas::Weight::Bold}), "Serif:bold");
    EXPECT_EQ(canvas::fontPattern({"Serif", 8, canvas::Weight::Normal}), "Serif");
}

}  // namespace
