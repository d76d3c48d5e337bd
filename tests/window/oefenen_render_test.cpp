// Training drawn off-screen: the list of drills over the table, and a drill played with training
// mode and the realistic stroke on, its figures readable on the board over the counters. With
// BILJART_SCREENSHOT_DIR set, the pictures are saved there (docs/ keeps them for the README).
#include <cstdlib>

#include "canvas/offscreen.h"
#include "oefenen_fixture.h"
#include "tekststijl.h"

namespace {

class OefenRender : public OefenTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    static void bewaar(const canvas::Surface& shot, const char* naam) {
        if (const char* dir = std::getenv("BILJART_SCREENSHOT_DIR")) {
            shot.savePng(std::string(dir) + "/" + naam);
        }
    }
    // Pixels in a window box: light ones (text), and those of a colour.
    static int licht(const canvas::Surface& shot, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const canvas::Colour p = shot.pixel(x, y);
                n += p.r > 170 && p.g > 170 && p.b > 170;
            }
        }
        return n;
    }
    static int kleur(const canvas::Surface& shot, int x0, int y0, int x1, int y1,
                     canvas::Colour c) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += shot.pixel(x, y) == c;
        }
        return n;
    }
};

TEST_F(OefenRender, TheListOfDrillsIsReadableOverTheTable) {
    s.dispatchKey("right");  // a drill chosen before, to show its tally and mark
    tipKlik();
    speelUit();
    s.dispatchKey("F2");
    s.dispatchKey("down");
    const canvas::Surface shot = canvas::renderToSurface(s);
    bewaar(shot, "drills.png");
    const auto plek = s.placementOf(drills.lijst);
    const canvas::Box& v = drills.vak;
    // Over the table view, not the panel.
    EXPECT_GE(plek.y + v.y0, 80);
    EXPECT_LE(plek.y + v.y1, 501);
    const int x0 = plek.x + static_cast<int>(v.x0), y0 = plek.y + static_cast<int>(v.y0);
    const int x1 = plek.x + static_cast<int>(v.x1), y1 = plek.y + static_cast<int>(v.y1);
    // A dark ground, light text on it, and the marked line's lighter blue.
    EXPECT_GT(kleur(shot, x0, y0, x1, y1, tekststijl::kGrond), (x1 - x0) * (y1 - y0) / 2);
    EXPECT_GT(licht(shot, x0, y0, x1, y1), 4000);

    EXPECT_GT(kleur(shot, 0, 80, 766, 501, canvas::Colour{48, 72, 160}), 500);
}

TEST_F(OefenRender, TheFiguresAreReadableOnTheBoardOverTheCounters) {
    s.dispatchKey("t");
    s.dispatchKey("e");
    s.dispatchKey("right");
    s.dispatchKey("right");
    const training::Oefening& o = oefening(1);
    for (int i = 0; i < 4; ++i) {
        speelSlag(o.slag);
        speelUit();
        if (i < 3) s.advance(OefenLijst::kTerugMs);
    }
    const canvas::Surface shot = canvas::renderToSurface(s);
    bewaar(shot, "training.png");
    const auto bord = s.placementOf(modus.bord);
    // Each of the five figures' rows holds light text, label and value.
    for (int rij = 0; rij < 5; ++rij) {
        const int y = 12 + 14 * rij;
        EXPECT_GT(licht(shot, bord.x + 6, y - 5, bord.x + 60, y + 5), 15) << rij;
        EXPECT_GT(licht(shot, bord.x + 80, y - 5, bord.x + 118, y + 5), 5) << rij;
    }
    // The counters' white text is covered: between the board's rows, where a counter's text
    // stands (y 15, 37, 59), the board's ground and no white.
    for (const int y : {15, 37, 59}) {
        EXPECT_EQ(kleur(shot, 356, y - 1, 445, y + 1, canvas::Colour::white()) >
                      kleur(shot, 356, y - 1, 445, y + 1, tekststijl::kGrond),
                  false)
            << y;
    }
    // The drill's tally in the panel's free part, and the realistic stroke's line on the rail.
    EXPECT_GT(licht(shot, 615, 52, 766, 66), 40);
    EXPECT_GT(licht(shot, 20, 82, 740, 98), 150);
}

// With tracks on, the last attempt's track lies under the drill's position laid again, faded:
// on the cloth, but in none of the bright track's own colours.
TEST_F(OefenRender, TheLastAttemptsTrackLiesFadedUnderThePositionLaidAgain) {
    s.dispatchKey("t");
    ASSERT_TRUE(sessie.kies(1));
    speelSlag(oefening(1).slag);
    speelUit();
    const canvas::Surface helder = canvas::renderToSurface(s);
    s.advance(OefenLijst::kTerugMs);
    const canvas::Surface vaag = canvas::renderToSurface(s);
    bewaar(vaag, "drill-faded.png");
    s.dispatchKey("t");  // tracks off: the same picture without it
    const canvas::Surface zonder = canvas::renderToSurface(s);
    int anders = 0;
    for (int y = 80; y < 501; ++y) {
        for (int x = 0; x < 766; ++x) anders += !(vaag.pixel(x, y) == zonder.pixel(x, y));
    }
    EXPECT_GT(anders, 300);
    const auto spoorKleuren = [](const canvas::Surface& shot) {
        int n = 0;
        for (const canvas::Colour c : kSchotSpoor.paden) n += kleur(shot, 0, 80, 766, 501, c);
        return n;
    };
    EXPECT_GT(spoorKleuren(helder), spoorKleuren(zonder) + 100);
    EXPECT_EQ(spoorKleuren(vaag), spoorKleuren(zonder));
}

}  // namespace
