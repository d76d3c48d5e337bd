// The window with every training feature off: after each of these games its items (kinds,
// handles, order, coordinates, styles) are exactly those recorded from the window as it was
// before the training view existed (tests/window/golden). BILJART_WRITE_GOLDEN=1 records
// them anew; do that only for a deliberate change of the default view.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "item_dump.h"
#include "scherm_fixture.h"
#include "training.h"
#include "volledig_scherm.h"

namespace {

class DefaultViewTest;

struct Spel {
    const char* name;
    void (DefaultViewTest::*speel)();
};

void PrintTo(const Spel& s, std::ostream* os) { *os << s.name; }

std::string gelezen(const std::string& pad) {
    std::ifstream in(pad);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as it starts: every part added as training.cpp adds them, each off.
class DefaultViewTest : public SchermTest, public testing::WithParamInterface<Spel> {
public:
    DefaultViewTest() { voegTrainingToe(s, sessie, opnemer); }
    training::Sessie sessie{spel};
    geschiedenis::Opnemer opnemer{spel, sessie};

    void start() {}
    void tipSchot() {
        const Paar c = halfwitMidden();
        klikPaneel(c.x, c.y);
        speelUit();
    }
    void sleepSchot() {
        s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
        s.dispatchMotion(tafel, 420, 300);
        s.dispatchRelease(tafel, Button::Left, 420, 300);
        speelUit();
    }
    void zijEffect() {
        zetOp(kDriebander, true, 11, 0.01 * 49);
        const Paar c = halfwitMidden();
        klikPaneel(c.x + 12, c.y - 8);
        speelUit();
    }
    void hintGevonden() { klikPaneel(503, 49); }
    void hintGespeeld() {
        klikPaneel(503, 49);
        klikPaneel(503, 49);
        speelUit();
    }
    void terugNaSchot() {
        tipSchot();
        klikPaneel(503, 11);
    }
    void resetNaSchot() {
        sleepSchot();
        klikPaneel(503, 30);
    }
    void tipKaart() {
        zetOp(kCarambole, true, 11, 0.01 * 49);
        klikPaneel(573, 11);
    }
    void geplaatstNaSchot() {
        tipSchot();
        sleepRechts(s.spel.rek.rx, s.spel.rek.ry, {{400, 150}});
    }
};

TEST_P(DefaultViewTest, ItemsAreThoseOfTheWindowBeforeTheTrainingView) {
    (this->*GetParam().speel)();
    const std::string items = itemdump::dump(s);
    const std::string pad = std::string(BILJART_GOLDEN_DIR) + "/" + GetParam().name + ".txt";
    if (std::getenv("BILJART_WRITE_GOLDEN")) {
        std::ofstream(pad) << items;
        GTEST_SKIP() << "recorded " << pad;
    }
    const std::string verwacht = gelezen(pad);
    ASSERT_FALSE(verwacht.empty()) << "no recording " << pad;
    EXPECT_EQ(items, verwacht);
    int getoond = 0;
    for (const auto& p : s.canvases()) getoond += p.shown;
    EXPECT_EQ(getoond, 2);  // the panel and the table, nothing over them
}

INSTANTIATE_TEST_SUITE_P(Games, DefaultViewTest,
                         testing::Values(Spel{"start", &DefaultViewTest::start},
                                         Spel{"tipShot", &DefaultViewTest::tipSchot},
                                         Spel{"dragShot", &DefaultViewTest::sleepSchot},
                                         Spel{"tipShotWithSpin", &DefaultViewTest::zijEffect},
                                         Spel{"hintFound", &DefaultViewTest::hintGevonden},
                                         Spel{"hintPlayed", &DefaultViewTest::hintGespeeld},
                                         Spel{"undoAfterShot", &DefaultViewTest::terugNaSchot},
                                         Spel{"resetAfterShot", &DefaultViewTest::resetNaSchot},
                                         Spel{"tipMap", &DefaultViewTest::tipKaart},
                                         Spel{"placedAfterShot",
                                              &DefaultViewTest::geplaatstNaSchot}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Two windows play the same game; in one every part of the training view is switched on, used
// and switched off again. Its items are then those of the other: the same kinds, order,
// coordinates and styles (not the same handles: the parts made and removed items of their own).
class TrainedAndUntrained : public testing::Test {
protected:
    static std::unique_ptr<VolledigScherm> venster() {
        return std::make_unique<VolledigScherm>(std::make_shared<canvas::ManualClock>());
    }
    static void speelUit(BiljartScherm& s) {
        while (s.spel.rolt()) s.advance(20);
    }
    static void tipKlik(BiljartScherm& s, double dx, double dy) {
        const auto c = s.boventafel_canvas.coords(s.paneel.halfwit);
        s.dispatchPress(s.boventafel_canvas, canvas::Button::Left, c[0] + dx, c[1] + dy);
        s.dispatchRelease(s.boventafel_canvas, canvas::Button::Left, c[0] + dx, c[1] + dy);
    }
    // The same game for both: a shot, a Hint found, and a look at the table.
    static void speel(BiljartScherm& s) {
        tipKlik(s, 6, -9);
        speelUit(s);
        s.dispatchPress(s.boventafel_canvas, canvas::Button::Left, 503, 49);
        s.dispatchRelease(s.boventafel_canvas, canvas::Button::Left, 503, 49);
    }

    std::unique_ptr<VolledigScherm> gewoon = venster();
    std::unique_ptr<VolledigScherm> getraind = venster();
};

TEST_F(TrainedAndUntrained, HaveTheSameItemsOnceEveryPartIsOffAgain) {
    BiljartScherm& t = getraind->s;
    BiljartScherm& g = gewoon->s;
    for (const char* key : {"t", "p", "F1", "escape"}) t.dispatchKey(key);
    t.dispatchKey("plus", false, true);
    const auto c = t.boventafel_canvas.coords(t.paneel.halfwit);
    t.dispatchMotion(t.boventafel_canvas, c[0] + 6, c[1] - 9);
    ASSERT_TRUE(getraind->delen.voorbeeld.tekening.getoond());
    speel(t);
    speel(g);
    t.dispatchKey("r");  // a replay ends with the items of the shot it shows
    speelUit(t);
    tipKlik(g, 0, 0);
    tipKlik(t, 0, 0);
    speelUit(g);
    speelUit(t);
    ASSERT_TRUE(getraind->delen.sporen.tekening.getoond());
    for (const char* key : {"t", "p"}) t.dispatchKey(key);
    t.dispatchKey("minus", false, true);
    EXPECT_EQ(itemdump::dump(t, false), itemdump::dump(g, false));
    EXPECT_EQ(t.zoom(), 1);
    EXPECT_FALSE(t.shown(getraind->delen.hulp.vlak));
    EXPECT_EQ(t.spel.telling.beurten, g.spel.telling.beurten);
}

}  // namespace
