// The robust tip map and the margin drawn off-screen: a player plays a tip, takes it back and
// asks for the map. Compared with the same game without M, only the
// dots' shades and the texts right of the buttons differ. With BILJART_SCREENSHOT_DIR set the
// picture is saved there as margin.png (docs/ keeps it for the README).
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "canvas/offscreen.h"
#include "marges.h"
#include "training_fixture.h"
#include "volledig_scherm.h"

namespace {

using biljart::kTipGrid;

constexpr double kVrijLinks = 610;  // px, the panel right of the buttons

class MargeRender : public TrainingTest {
protected:
    Marges marges{s};
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    std::shared_ptr<canvas::ManualClock> tweedeKlok = std::make_shared<canvas::ManualClock>();
    VolledigScherm tweede{tweedeKlok};
    BiljartScherm& gewoon = tweede.s;

    static void klik(BiljartScherm& w, double x, double y) {
        w.dispatchPress(w.boventafel_canvas, Button::Left, x, y);
        w.dispatchRelease(w.boventafel_canvas, Button::Left, x, y);
    }
    // At yellow, aim 16 and full speed, where the map has points and caroms of every margin:
    // the point with the largest margin played and taken back (H), then Effect.
    static void speel(BiljartScherm& w) {
        const biljart::Stand oud = w.spel.stand();
        w.spel.rek.starten(kDriebander);
        w.tafel.tekenSpel(oud, w.spel.stand());
        klik(w, 95, 50);
        w.richten.aanwijzen({16, 25});
        const auto c = w.boventafel_canvas.coords(w.paneel.halfwit);
        klik(w, c[0] - 20, c[1] - 20);
        while (w.spel.rolt()) w.advance(20);
        klik(w, 503, 11);
        klik(w, 573, 11);
    }
    // The box of tip dot i on the panel, a pixel wider each side for the smoothed edge.
    bool opStip(int i, int x, int y) const {
        const Paar c = halfwitMidden();
        return std::abs(x - (c.x + kTipGrid[i].x)) <= 3 && std::abs(y - (c.y + kTipGrid[i].y)) <= 3;
    }
};

TEST_F(MargeRender, ShadesShowOnTheCueBallAndTheTextsReadRightOfTheButtons) {
    s.dispatchKey("m");
    speel(s);
    speel(gewoon);
    ASSERT_EQ(s.adviesStaat.effectindeweg, 3);
    ASSERT_NE(marges.margeTekst, 0);
    const canvas::Surface shot = canvas::renderToSurface(s);
    const canvas::Surface zonder = canvas::renderToSurface(gewoon);
    if (const char* dir = std::getenv("BILJART_SCREENSHOT_DIR")) {
        shot.savePng(std::string(dir) + "/margin.png");
    }

    // Each dot's middle shows its own shade, and both kinds are on the map.
    int soorten[3] = {0, 0, 0};
    const Paar c = halfwitMidden();
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (s.paneel.ba[i] == 0) continue;
        const auto& stijl = std::get<canvas::Oval>(paneel.find(s.paneel.ba[i])->shape).style;
        const int x = static_cast<int>(std::lround(c.x + kTipGrid[i].x));
        const int y = static_cast<int>(std::lround(c.y + kTipGrid[i].y));
        EXPECT_EQ(shot.pixel(x, y), *stijl.fill) << "dot " << i;
        ++soorten[stijl.fill->r != stijl.fill->g ? 2 : 1];  // red or grey
    }
    EXPECT_GT(soorten[2], 5);
    EXPECT_GT(soorten[1], 5);

    // The two texts: light strokes on the panel's blue, right of the buttons.
    for (const canvas::Handle h : {marges.margeTekst, marges.niveauTekst}) {
        const auto& t = std::get<canvas::Text>(marges.vlak.find(h)->shape);
        int wit = 0;
        for (int y = static_cast<int>(t.y) - 7; y <= static_cast<int>(t.y) + 7; ++y) {
            for (int x = static_cast<int>(kVrijLinks); x < 766; ++x) {
                const canvas::Colour p = shot.pixel(x, y);
                wit += p.r > 200 && p.g > 200 && p.b > 200;
            }
        }
        EXPECT_GE(wit, 60) << t.text;
    }

    // Nothing else differs from the plain game's picture.
    int anders = 0;
    for (int y = 0; y < 501; ++y) {
        for (int x = 0; x < 766; ++x) {
            bool verwacht = y < 80 && x >= kVrijLinks;
            for (int i = 0; i < biljart::kTipAantal && !verwacht; ++i) {
                verwacht = s.paneel.ba[i] != 0 && opStip(i, x, y);
            }
            anders += !verwacht && !(shot.pixel(x, y) == zonder.pixel(x, y));
        }
    }
    EXPECT_EQ(anders, 0);
}

}  // namespace
