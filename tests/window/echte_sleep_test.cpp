// The drag shot on the real table strikes with the tip the player last played from the panel,
// as the panel's own press does: a press on the cue-ball picture beside its centre, then a drag
// from the cue ball, plays the drag with that side and follow or draw.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "scherm_fixture.h"

namespace {

struct TipRij {
    const char* naam;
    Paar tip;  // panel px from the cue-ball picture's centre
    friend void PrintTo(const TipRij& rij, std::ostream* os) { *os << rij.naam; }
};

constexpr TipRij kTips[] = {
    {"rightSide", {20, 0}},
    {"leftSideAndDraw", {-15, 12}},
    {"followOnly", {0, -18}},
};

class EchteSleepTest : public SchermTest, public testing::WithParamInterface<TipRij> {
protected:
    EchteSleepTest() {
        s.spel.kiesTafel(biljart::TafelSoort::echt);
        s.spel.begonnen.luister([this](const spel::Lancering& l) { laatste = l; });
    }
    // The drag-shot gesture from the cue ball to `naar`.
    void sleepSchot(Paar naar) {
        const biljart::Punt w = s.spel.bal(s.spel.stootbal());
        s.dispatchPress(tafel, Button::Left, w.x - 2, w.y + 2);
        s.dispatchMotion(tafel, naar.x, naar.y);
        voorLos = s.spel.tafel().kopie();
        s.dispatchRelease(tafel, Button::Left, naar.x, naar.y);
    }
    // Where the drag shot `schot` ends, played from the table as it was before the release.
    biljart::Stand eindVan(const biljart::Sleepschot& schot, biljart::Tip tip) const {
        const std::unique_ptr<biljart::Tafel> t = voorLos->kopie();
        biljart::lanceer(*t, schot, tip);
        t->speelUit();
        return t->stand();
    }

    std::optional<spel::Lancering> laatste;
    std::unique_ptr<biljart::Tafel> voorLos;
};

TEST_P(EchteSleepTest, TheDragShotStrikesWithThePanelsTip) {
    const biljart::Tip tip{GetParam().tip.x, GetParam().tip.y};
    const Paar c = halfwitMidden();
    klikPaneel(c.x + tip.x, c.y + tip.y);  // the panel's own shot with this tip
    ASSERT_TRUE(laatste);
    ASSERT_TRUE(std::holds_alternative<biljart::Slag>(laatste->gespeeld));
    speelUit();

    const biljart::Punt w = s.spel.bal(s.spel.stootbal());
    sleepSchot({w.x + 150, w.y - 40});
    ASSERT_TRUE(s.spel.rolt());
    const auto* schot = std::get_if<biljart::Sleepschot>(&laatste->gespeeld);
    ASSERT_NE(schot, nullptr);
    EXPECT_EQ(laatste->sleep.tip, tip);  // the launch, as the replay plays it again
    EXPECT_EQ(schot->tip, tip);          // the shot as the history records it
    speelUit();

    const biljart::Stand metTip = eindVan(*schot, tip);
    EXPECT_EQ(s.spel.stand(), metTip);
    // The tip matters here: a centre hit along the same line ends elsewhere.
    EXPECT_NE(eindVan(*schot, {}), metTip);
}

INSTANTIATE_TEST_SUITE_P(Tips, EchteSleepTest, testing::ValuesIn(kTips),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
