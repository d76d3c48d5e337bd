// The window with every training feature off: after each of these games its items (kinds,
// handles, order, coordinates, styles) are exactly those recorded from the window as it was
// before the training view existed (tests/window/golden). BILJART_WRITE_GOLDEN=1 records
// them anew; do that only for a deliberate change of the default view.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "item_dump.h"
#include "scherm_fixture.h"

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

class DefaultViewTest : public SchermTest, public testing::WithParamInterface<Spel> {
public:
    void start() {}
    void tipSchot() {
        const Paar c = halfwitMidden();
        klikPaneel(c.x, c.y);
        speelUit();
    }
    void sleepSchot() {
        s.dispatchPress(tafel, Button::Left, s.rek.wx - 3, s.rek.wy + 3);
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
        sleepRechts(s.rek.rx, s.rek.ry, {{400, 150}});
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
