// The player's units (key D): diamonds on the rails, diamond readings at the tracks' cushions,
// the stroke line on the panel that follows the slider, the wheel and the tip, the pattern
// after a shot, and the balls read in diamonds (Shift+D).
#include <cmath>
#include <string>
#include <vector>

#include "diamant_weergave.h"
#include "diamanten.h"
#include "patroon.h"
#include "sessie.h"
#include "sporen.h"
#include "stootmaat.h"
#include "training_fixture.h"

namespace {

// The units part over the tracks it labels, and the session whose drill shares its rows.
class DiamondsTest : public TrainingTest {
protected:
    Sporen sporen{s};
    training::Sessie sessie{spel};
    DiamantWeergave d{s, sessie, sporen.tekening};
    std::vector<std::string> regels() const { return d.regel.regels(); }
    std::string stoot() const {
        std::string tekst;
        const auto& r = d.regel.regels();
        // The stroke's rows, joined back (the pattern is the last row once a shot has ended).
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (!patroon.empty() && i + 1 == r.size()) break;
            tekst += (tekst.empty() ? "" : " · ") + r[i];
        }
        return tekst;
    }
    std::string patroon;
    // The panel set up for the three-cushion point at aim 11 on red, and the same shot launched
    // on the simulation alone.
    Rekenen driebander() {
        zetOp(kDriebander, true, 11, 1.0);
        Rekenen ref(kDriebander);
        biljart::lanceer(ref, biljart::Slag{biljart::Bal::rood, 11, 1.0, {}});
        return ref;
    }
};

TEST_F(DiamondsTest, OffAtStartAndOffAgainLeavesTheTableAsItWas) {
    EXPECT_FALSE(d.aan);
    EXPECT_FALSE(s.shown(d.regel.vlak));
    const std::size_t voor = tafel.items().size();
    s.dispatchKey("d");
    EXPECT_TRUE(s.shown(d.regel.vlak));
    EXPECT_EQ(tafel.items().size(), voor + biljart::kDiamantAantal);
    s.dispatchKey("d");
    EXPECT_FALSE(s.shown(d.regel.vlak));
    EXPECT_EQ(tafel.items().size(), voor);
}

TEST_F(DiamondsTest, TheDiamondsSitOnTheFrameWhereTheyDivideTheRails) {
    s.dispatchKey("d");
    ASSERT_EQ(d.diamanten.size(), static_cast<std::size_t>(biljart::kDiamantAantal));
    int boven = 0, links = 0;
    for (canvas::Handle h : d.diamanten) {
        const Paar m = midden(tafel, h);
        // In the frame: 10.5 px from the table picture's edge.
        const bool kop = m.y == 10.5 || m.y == 421 - 10.5;
        const bool zij = m.x == 10.5 || m.x == 766 - 10.5;
        EXPECT_TRUE(kop != zij) << m.x << "," << m.y;
        // On a quarter of the long rail (86.25 px from the cloth's corner).
        const double langs = kop ? (m.x - 38) / 86.25 : (m.y - 38) / 86.25;
        EXPECT_DOUBLE_EQ(langs, std::round(langs)) << m.x << "," << m.y;
        boven += m.y == 10.5;
        links += m.x == 10.5;
    }
    EXPECT_EQ(boven, 7);
    EXPECT_EQ(links, 3);
}

TEST_F(DiamondsTest, TheStrokeLineFollowsTheSliderTheWheelAndTheTip) {
    s.dispatchKey("d");
    EXPECT_EQ(stoot(), "vol · kracht 10");
    // The slider's aim at five eighths of the ball, read to the eighth,
    // then half a ball on either side (first away from the aim circle's rim, which takes a
    // press itself).
    klikPaneel(30, 27);
    klikPaneel(26, 27);
    EXPECT_EQ(stoot().rfind("⅝ bal links", 0), 0u) << stoot();
    klikPaneel(67, 27);
    EXPECT_EQ(stoot().rfind("½ bal rechts", 0), 0u) << stoot();
    klikPaneel(26, 27);
    EXPECT_EQ(stoot().rfind("½ bal links", 0), 0u) << stoot();
    for (int i = 0; i < 10; ++i) s.dispatchWheel(tafel, -120);
    EXPECT_NE(stoot().find("kracht 8"), std::string::npos) << stoot();
    // The pointer on the cue-ball picture, right of its centre: the tip at 3 o'clock.
    const Paar c = halfwitMidden();
    s.dispatchMotion(paneel, c.x + biljart::kTipPx, c.y);
    EXPECT_NE(stoot().find("3 uur, 1 tip"), std::string::npos) << stoot();
    s.dispatchMotion(paneel, c.x, c.y - 1.25 * biljart::kTipPx);
    EXPECT_NE(stoot().find("12 uur, 1¼ tip"), std::string::npos) << stoot();
}

TEST_F(DiamondsTest, AfterAShotTheStrokePlayedAndItsPattern) {
    s.dispatchKey("d");
    const Rekenen ref = driebander();
    const biljart::Slag slag{biljart::Bal::rood, 11, 1.0, {}};
    patroon = biljart::patroon(biljart::neemSpoorOp(ref));
    ASSERT_FALSE(patroon.empty());
    tipKlik();
    // While it rolls the pattern is not told yet.
    EXPECT_EQ(regels().size(), 2u) << regels()[0];
    speelUit();
    EXPECT_EQ(stoot(), biljart::stootTekst(biljart::stootmaatVan(ref, slag)));
    EXPECT_EQ(regels().back(), patroon);
    // A new aim sets up a new stroke; the pattern stays until the balls are moved.
    klikPaneel(30, 27);
    EXPECT_NE(stoot(), biljart::stootTekst(biljart::stootmaatVan(ref, slag)));
    EXPECT_EQ(regels().back(), patroon);
    sleepRechts(s.spel.rek.rx, s.spel.rek.ry, {{300, 200}});
    EXPECT_NE(regels().back(), patroon);
}

// With yellow as the cue ball (white and yellow exchanged) the same shot has the same stroke,
// and its pattern names white where it named yellow.
TEST_F(DiamondsTest, YellowAsTheCueBallNamesTheBallsInColours) {
    s.dispatchKey("d");
    Rekenen ref = driebander();
    patroon = biljart::patroon(biljart::neemSpoorOp(ref));
    ASSERT_NE(patroon.find("geel"), std::string::npos);
    tipKlik();
    speelUit();
    const std::string stootWit = stoot();
    s.spel.kiesStootbal(biljart::Bal::geel);
    ref = driebander();  // in the simulation's fields: the cue ball where white stood
    tipKlik();
    speelUit();
    EXPECT_EQ(stoot(), stootWit);
    std::string verwacht = patroon;
    verwacht.replace(verwacht.find("geel"), 4, "wit");
    EXPECT_EQ(regels().back(), verwacht);
}

TEST_F(DiamondsTest, TrackCushionsCarryTheirDiamondReadings) {
    s.dispatchKey("t");
    s.dispatchKey("d");
    const Rekenen ref = driebander();
    std::vector<std::string> verwacht;
    int nummer = 0;
    for (const biljart::BandLezing& l : biljart::bandLezingen(biljart::neemSpoorOp(ref))) {
        verwacht.push_back(std::to_string(++nummer));
        verwacht.push_back(biljart::kwartTekst(l.diamant));
    }
    ASSERT_EQ(verwacht.size(), 6u);
    tipKlik();
    speelUit();
    const auto teksten = [&] {
        std::vector<std::string> t;
        for (canvas::Handle h : sporen.tekening.items()) {
            if (const auto* tekst = std::get_if<canvas::Text>(&tafel.find(h)->shape)) {
                t.push_back(tekst->text);
            }
        }
        return t;
    };
    EXPECT_EQ(teksten(), verwacht);
    // D off: the numbers alone, as the tracks have always shown them.
    s.dispatchKey("d");
    EXPECT_EQ(teksten(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DiamondsTest, ShiftDReadsTheBallsInDiamonds) {
    s.dispatchKey("d", true);
    EXPECT_TRUE(d.aan);
    ASSERT_EQ(d.balLezingen.size(), 3u);
    // Yellow, white, red at the start: yellow and white on the head string (2 diamonds from the
    // left), red on the foot spot's line.
    const std::vector<std::string> verwacht = {"2 · 2", "2 · 2½", "6 · 2"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* t = std::get_if<canvas::Text>(&tafel.find(d.balLezingen[i])->shape);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, verwacht[i]);
    }
    s.dispatchKey("d", true);
    EXPECT_TRUE(d.balLezingen.empty());
    EXPECT_TRUE(d.aan);
}

}  // namespace
