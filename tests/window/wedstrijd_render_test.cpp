// A match drawn off-screen: the board over the counters and the rail's line in the computer's
// turn, and the summary. With BILJART_SCREENSHOT_DIR set, the pictures are saved there.
#include <cstdlib>

#include "canvas/offscreen.h"
#include "sessie.h"
#include "tekststijl.h"
#include "training_fixture.h"
#include "wedstrijdleiding.h"

namespace {

class WedstrijdRender : public TrainingTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    training::Sessie sessie{spel, 2026};
    Wedstrijdleiding deel{s, sessie};

    static void bewaar(const canvas::Surface& shot, const char* naam) {
        if (const char* dir = std::getenv("BILJART_SCREENSHOT_DIR")) {
            shot.savePng(std::string(dir) + "/" + naam);
        }
    }
    // Whether a window column has text's light in the band y0..y1.
    static bool inkt(const canvas::Surface& shot, int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const canvas::Colour p = shot.pixel(x, y);
            if (p.r > 150 && p.g > 150 && p.b > 150) return true;
        }
        return false;
    }
};

// The board with figures of the widest kind: every row's white value, label and yellow value
// stand apart, with ground between them.
TEST_F(WedstrijdRender, TheBoardsFiguresStandApart) {
    ASSERT_TRUE(deel.begin({40, std::nullopt}, biljart::Niveau::club));
    training::Wedstrijd w({40, std::nullopt});
    for (bool punt : {true, true, true, true, true, true, true, true, true, true, true, false, true,
                      true, false, true, false}) {
        w.schot(punt);
    }
    wedstrijdbeeld::tekenBord(deel.bord, w);
    const canvas::Surface shot = canvas::renderToSurface(s);
    bewaar(shot, "match_board.png");
    const int x0 = wedstrijdbeeld::kBordX + 4,
              x1 = wedstrijdbeeld::kBordX + wedstrijdbeeld::kBordB - 4;
    for (int rij = 0; rij < 6; ++rij) {
        const int y = rij == 0 ? 12 : 25 + 11 * (rij - 1);
        // The runs of columns with ink, merged over gaps narrower than 3 px (a word's space).
        int groepen = 0, leeg = 99;
        for (int x = x0; x < x1; ++x) {
            if (inkt(shot, x, y - 3, y + 3)) {
                if (leeg >= 3) ++groepen;
                leeg = 0;
            } else {
                ++leeg;
            }
        }
        // The names, or a figure's white value, label and yellow value.
        EXPECT_GE(groepen, rij == 0 ? 2 : 3) << "row " << rij << ": its texts run into each other";
    }
}

}  // namespace
