// The start screen drawn off-screen, read back pixel by pixel.
#include <cstdlib>

#include "canvas/offscreen.h"
#include "scherm_fixture.h"

namespace {

class RenderTest : public SchermTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

bool near(canvas::Colour c, int r, int g, int b, int tolerance = 40) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

TEST_F(RenderTest, StartScreen) {
    const canvas::Surface shot = canvas::renderToSurface(s);
    ASSERT_EQ(shot.width(), 766);
    ASSERT_EQ(shot.height(), 501);
    const int table = 80;  // the table view's top in the window
    // Cloth, inside the cushion lines; the frame outside them is not cloth.
    for (auto [x, y] : {std::pair{383, 300}, {100, 60}, {700, 370}}) {
        EXPECT_TRUE(near(shot.pixel(x, table + y), 0, 167, 222, 10)) << x << "," << y;
    }
    EXPECT_FALSE(near(shot.pixel(10, table + 200), 0, 167, 222, 40));
    // Each ball's colour at its centre.
    const canvas::Colour white = shot.pixel(206, table + 257);  // beside the aim line
    EXPECT_GT(white.r, 160);  // cream: light in all three, unlike the yellow ball
    EXPECT_GT(white.g, 150);
    EXPECT_GT(white.b, 120);
    const canvas::Colour yellow = shot.pixel(209, table + 209);
    EXPECT_GT(yellow.r, 180);
    EXPECT_GT(yellow.g, 100);
    EXPECT_LT(yellow.b, 90);
    const canvas::Colour red = shot.pixel(550, table + 209);
    EXPECT_GT(red.r, 120);
    EXPECT_LT(red.g, 80);
    EXPECT_LT(red.b, 80);
    // The blue panel, and the pictures where the layout puts them.
    EXPECT_EQ(shot.pixel(700, 75), canvas::Colour::blue());
    const canvas::Colour cueBall = shot.pixel(240, 60);
    EXPECT_GT(cueBall.r, 170);
    EXPECT_GT(cueBall.g, 170);
    EXPECT_EQ(shot.pixel(227, 40), canvas::Colour::black());  // the cross-hair
    for (auto [x, y] :
         {std::pair{475, 11}, {475, 30}, {475, 49}, {475, 68}, {545, 11}, {545, 30}}) {
        const canvas::Colour button = shot.pixel(x, y);
        EXPECT_TRUE(near(button, 190, 190, 190, 50)) << "button face at " << x << "," << y;
    }
    EXPECT_EQ(shot.pixel(77, 63), canvas::Colour::red());  // the speed marker
    // The ghost circle's outline left of its centre, on the cloth.
    EXPECT_LT(shot.pixel(523, table + 211).r + shot.pixel(524, table + 211).r, 60);
    if (const char* dir = std::getenv("BILJART_SCREENSHOT_DIR")) {
        shot.savePng(std::string(dir) + "/screenshot.png");
    }
}

// Yellow strikes at white, the aim dot to the right: the two close-ups apart, so both show.
TEST_F(RenderTest, YellowCueBallAimingAtWhite) {
    s.spel.kiesStootbal(biljart::Bal::geel);
    klikPaneel(95, 50);  // white, the other object ball, becomes the object ball
    s.richten.aanwijzen({87, 25});
    const canvas::Surface shot = canvas::renderToSurface(s);
    const canvas::Colour cueBall = shot.pixel(300, 60);  // right of the cue-tip target
    EXPECT_TRUE(near(cueBall, 230, 160, 20, 60)) << "yellow cue ball";
    EXPECT_EQ(shot.pixel(284, 40), canvas::Colour::black());  // the cross-hair, centre at 284.51
    for (auto [x, y] : {std::pair{140, 60}, {47, 10}}) {      // object close-up, slider ball
        EXPECT_TRUE(near(shot.pixel(x, y), 215, 205, 175, 50)) << "white object ball at " << x;
    }
    // Left of the icon's centre: the aim circle, moved right with the dot, crosses its right half.
    EXPECT_TRUE(near(shot.pixel(91, 50), 180, 20, 20)) << "red: the ball to switch to";
}

}  // namespace
