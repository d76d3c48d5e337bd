// The training view drawn off-screen: the tracks after the start position's full-speed centre
// shot, the preview while hovering over the cue-ball picture, and the help, each compared with
// the same window without them. With BILJART_SCREENSHOT_DIR set, each picture is also saved
// there (docs/ keeps them for the README).
#include <cmath>
#include <cstdlib>
#include <memory>

#include "canvas/offscreen.h"
#include "diamanten.h"
#include "scherm_maten.h"
#include "training_fixture.h"
#include "volledig_scherm.h"

namespace {

constexpr int kTafel = 80;  // px, the table view's top in the window

// The whole training view, every part as the game adds them.
class TrainingRender : public TrainingTest {
protected:
    AlleDelen delen{s, spel};
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    static void bewaar(const canvas::Surface& shot, const char* naam) {
        if (const char* dir = std::getenv("BILJART_SCREENSHOT_DIR")) {
            shot.savePng(std::string(dir) + "/" + naam);
        }
    }
    // The same window, untouched by the training view, for comparison.
    std::shared_ptr<canvas::ManualClock> tweedeKlok = std::make_shared<canvas::ManualClock>();
    VolledigScherm tweede{tweedeKlok};
    BiljartScherm& gewoon = tweede.s;

    void tipKlikOp(BiljartScherm& w, double dx, double dy, bool uitspelen = true) {
        const auto c = w.boventafel_canvas.coords(w.paneel.halfwit);
        w.dispatchPress(w.boventafel_canvas, Button::Left, c[0] + dx, c[1] + dy);
        w.dispatchRelease(w.boventafel_canvas, Button::Left, c[0] + dx, c[1] + dy);
        while (uitspelen && w.spel.rolt()) w.advance(20);
    }
    // The balls' pictures (11 x 11 around each centre) are those of the untouched window.
    void ballenOngemoeid(const canvas::Surface& shot, const canvas::Surface& zonder) {
        const biljart::Stand st = biljart::standVan(s.spel.rek);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(verschil(shot, zonder, st[2 * k], st[2 * k + 1], 5), 0) << "ball " << k;
        }
    }
    // Whether a pixel of the 3 x 3 block around a table point is within `tol` of the colour.
    static bool rond(const canvas::Surface& shot, double x, double y, canvas::Colour c, int tol) {
        const int cx = static_cast<int>(std::lround(x));
        const int cy = static_cast<int>(std::lround(y)) + kTafel;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const canvas::Colour p = shot.pixel(cx + dx, cy + dy);
                if (std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
                    std::abs(p.b - c.b) <= tol) {
                    return true;
                }
            }
        }
        return false;
    }
    // Pixels of the box around a table point that differ between two pictures.
    static int verschil(const canvas::Surface& a, const canvas::Surface& b, double x, double y,
                        int half) {
        int n = 0;
        for (int py = -half; py <= half; ++py) {
            for (int px = -half; px <= half; ++px) {
                const int wx = static_cast<int>(std::lround(x)) + px;
                const int wy = static_cast<int>(std::lround(y)) + py + kTafel;
                n += !(a.pixel(wx, wy) == b.pixel(wx, wy));
            }
        }
        return n;
    }
};

TEST_F(TrainingRender, TracksReadOnTheClothUnderTheBalls) {
    s.dispatchKey("t");
    tipKlikOp(s, 0, 0, false);
    tipKlikOp(gewoon, 0, 0, false);
    s.advance(2000);  // both halfway, where the paths run into the balls
    gewoon.advance(2000);
    ballenOngemoeid(canvas::renderToSurface(s), canvas::renderToSurface(gewoon));
    while (s.spel.rolt()) s.advance(20);
    while (gewoon.spel.rolt()) gewoon.advance(20);
    const canvas::Surface shot = canvas::renderToSurface(s);
    const canvas::Surface zonder = canvas::renderToSurface(gewoon);
    bewaar(shot, "tracks.png");
    const biljart::Spoor& spoor = *delen.sporen.tekening.spoor();
    // Along each moving ball's path, away from every ball: its colour, not the cloth.
    const canvas::Colour kleuren[] = {{255, 255, 255}, {210, 0, 40}};
    const biljart::Bal ballen[] = {biljart::Bal::wit, biljart::Bal::rood};
    for (int bal = 0; bal < 2; ++bal) {
        int op = 0, getest = 0;
        for (std::size_t i = 30; i + 30 < spoor.standen.size(); i += 25) {
            const biljart::Stand& st = spoor.standen[i];
            const auto [x, y] = biljart::punt(st, ballen[bal]);
            const auto [ax, ay] = biljart::punt(st, ballen[1 - bal]);
            bool vrij = true;
            for (const biljart::Stand* b : {&spoor.begin, &spoor.standen.back()}) {
                for (int k = 0; k < 3; ++k) {
                    vrij = vrij && std::hypot(x - (*b)[2 * k], y - (*b)[2 * k + 1]) > 16;
                }
            }
            if (!vrij || std::hypot(x - ax, y - ay) < 6) continue;
            ++getest;
            op += rond(shot, x, y, kleuren[bal], 40);
        }
        EXPECT_GT(getest, 5) << "ball " << bal;
        EXPECT_GE(op, getest - 1) << "ball " << bal;  // one may lie under the other path
    }
    // The cushion numbers, white on the band's darker blue.
    ASSERT_EQ(delen.sporen.tekening.items().size(), 3 + spoor.balContacten.size() + 2u);
    for (canvas::Handle h : delen.sporen.tekening.items()) {
        if (const auto* t = std::get_if<canvas::Text>(&tafel.find(h)->shape)) {
            int wit = 0;
            for (int dy = -7; dy <= 7; ++dy) {
                for (int dx = -6; dx <= 6; ++dx) {
                    const canvas::Colour p = shot.pixel(static_cast<int>(t->x) + dx,
                                                        static_cast<int>(t->y) + dy + kTafel);
                    wit += p.r > 200 && p.g > 200 && p.b > 200;
                }
            }
            EXPECT_GE(wit, 8) << "number " << t->text;
        }
    }
    // The balls lie over the tracks at rest too.
    ballenOngemoeid(shot, zonder);
}

// D: the diamonds read on the frame and the stroke line on the panel's free part; nothing else
// of the panel changes, and the table only at the diamonds and the balls' readings (Shift+D).
TEST_F(TrainingRender, UnitsDrawDiamondsAndTheStrokeLineAndCoverNothingElse) {
    s.dispatchKey("d", true);
    const canvas::Surface shot = canvas::renderToSurface(s);
    const canvas::Surface zonder = canvas::renderToSurface(gewoon);
    for (const biljart::Punt& d : biljart::diamantStippen()) {
        EXPECT_TRUE(rond(shot, d.x, d.y, {232, 226, 208}, 20)) << d.x << "," << d.y;
        EXPECT_FALSE(rond(zonder, d.x, d.y, {232, 226, 208}, 60)) << d.x << "," << d.y;
    }
    // The line, white on the panel's blue, right of the buttons and below the margin's rows.
    int wit = 0;
    for (int y = 0; y < kTafel; ++y) {
        for (int x = 0; x < 766; ++x) {
            const bool vrij = x >= scherm::kVrijLinks && y >= 40;
            if (!vrij) {
                ASSERT_EQ(shot.pixel(x, y), zonder.pixel(x, y)) << x << "," << y;
                continue;
            }
            const canvas::Colour p = shot.pixel(x, y);
            wit += p.r > 200 && p.g > 200 && p.b > 200;
        }
    }
    EXPECT_GT(wit, 40);
    // Each ball's reading in the 30 px above it; the balls themselves as they were.
    const biljart::Stand st = biljart::standVan(s.spel.rek);
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(verschil(shot, zonder, st[2 * k], st[2 * k + 1] - 16, 5), 5) << "ball " << k;
    }
    ballenOngemoeid(shot, zonder);
}

TEST_F(TrainingRender, ThePreviewIsLighterThanTheTracks) {
    s.dispatchKey("p");
    const Paar c = halfwitMidden();
    s.dispatchMotion(paneel, c.x + 10, c.y - 12);
    ASSERT_TRUE(delen.voorbeeld.tekening.getoond());
    const canvas::Surface shot = canvas::renderToSurface(s);
    bewaar(shot, "preview.png");
    const biljart::Spoor& spoor = *delen.voorbeeld.tekening.spoor();
    int licht = 0, vol = 0;
    for (std::size_t i = 20; i < 120; i += 10) {
        const auto [x, y] = biljart::punt(spoor.standen[i], biljart::Bal::wit);
        // See-through white over the cloth (0, 167, 222): from about (170, 225, 244), to
        // (226, 245, 251) where two segments meet and blend twice.
        licht += rond(shot, x, y, {198, 235, 247}, 30);
        vol += rond(shot, x, y, {255, 255, 255}, 20);
    }
    EXPECT_GE(licht, 8);
    EXPECT_EQ(vol, 0);  // never the solid white of a played shot's track
}

TEST_F(TrainingRender, TheHelpIsReadableOverTheTable) {
    s.dispatchKey("F1");
    const canvas::Surface shot = canvas::renderToSurface(s);
    const canvas::Surface zonder = canvas::renderToSurface(gewoon);
    bewaar(shot, "help.png");
    const auto plek = s.placementOf(delen.hulp.vlak);
    const int w = delen.hulp.vlak.width(), h = delen.hulp.vlak.height();
    int achtergrond = 0, licht = 0, anders = 0;
    for (int y = plek.y; y < plek.y + h; ++y) {
        for (int x = plek.x; x < plek.x + w; ++x) {
            const canvas::Colour p = shot.pixel(x, y);
            achtergrond += p == canvas::Colour(16, 24, 72);
            licht += p.r > 170 && p.g > 170 && p.b > 170;
        }
    }
    for (int y = 0; y < 501; ++y) {
        for (int x = 0; x < 766; ++x) {
            const bool binnen = x >= plek.x && x < plek.x + w && y >= plek.y && y < plek.y + h;
            anders += !binnen && !(shot.pixel(x, y) == zonder.pixel(x, y));
        }
    }
    EXPECT_GT(achtergrond, w * h / 2);  // a dark, even ground
    EXPECT_GT(licht, 1500);             // eight lines of light text and a frame
    EXPECT_EQ(anders, 0);               // and nothing outside the overlay changed
}

TEST_F(TrainingRender, EveryPartOffAgainDrawsTheUntouchedWindowsPixels) {
    for (const char* key : {"t", "p", "F1", "escape"}) s.dispatchKey(key);
    const Paar c = halfwitMidden();
    s.dispatchMotion(paneel, c.x + 5, c.y);
    tipKlikOp(s, 5, 0);
    tipKlikOp(gewoon, 5, 0);
    s.dispatchKey("r");
    while (s.spel.rolt()) s.advance(20);
    s.dispatchMotion(paneel, c.x + 5, c.y);
    ASSERT_TRUE(delen.voorbeeld.tekening.getoond());
    for (const char* key : {"t", "p"}) s.dispatchKey(key);
    EXPECT_EQ(canvas::renderToSurface(s).rgba(), canvas::renderToSurface(gewoon).rgba());
}

}  // namespace
