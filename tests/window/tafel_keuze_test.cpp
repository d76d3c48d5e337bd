// F3 in the window: the real table on the frame with its balls at their size, the start
// position's Hint found and played there frame by frame and counted; F3 back gives the standard
// table's window exactly as a game that never left it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "advisors/zoeken.h"
#include "echte_maten.h"
#include "item_dump.h"
#include "maak_tafel.h"
#include "volledig_scherm.h"

namespace {

class TafelKeuzeTest : public testing::Test {
protected:
    static std::unique_ptr<VolledigScherm> venster() {
        return std::make_unique<VolledigScherm>(std::make_shared<canvas::ManualClock>());
    }
    static long speelUit(BiljartScherm& s) {
        long ticks = 0;
        while (s.spel.rolt()) {
            s.advance(20);
            ++ticks;
        }
        return ticks;
    }
    static void klikPaneel(BiljartScherm& s, double x, double y) {
        s.dispatchPress(s.boventafel_canvas, canvas::Button::Left, x, y);
        s.dispatchRelease(s.boventafel_canvas, canvas::Button::Left, x, y);
    }
    static double balSchaal(const BiljartScherm& s) {
        const canvas::Item* item = s.tafel_canvas.find(s.tafel.wit);
        return item ? std::get<canvas::Picture>(item->shape).style.scale : 0;
    }
    static std::string regel(const VolledigScherm& v) {
        std::string tekst;
        for (const canvas::Item& i : v.delen.tafelKeuze.regel.items()) {
            if (const auto* t = std::get_if<canvas::Text>(&i.shape)) tekst += t->text;
        }
        return tekst;
    }

    std::unique_ptr<VolledigScherm> v = venster();
    BiljartScherm& s = v->s;
};

TEST_F(TafelKeuzeTest, F3ShowsTheRealTableAndItsHintIsPlayedFrameByFrameAndCounted) {
    EXPECT_FALSE(s.shown(v->delen.tafelKeuze.regel));
    EXPECT_EQ(balSchaal(s), 1);
    s.dispatchKey("F3");
    EXPECT_EQ(s.spel.tafelSoort(), biljart::TafelSoort::echt);
    EXPECT_TRUE(s.shown(v->delen.tafelKeuze.regel));
    EXPECT_NE(regel(*v).find("Echte tafel"), std::string::npos) << regel(*v);
    // 14.94 px across instead of 18.
    EXPECT_NEAR(balSchaal(s), 2 * biljart::echtpx::kStraal / 18, 1e-12);

    klikPaneel(s, 503, 49);  // Hint: found
    ASSERT_TRUE(s.adviesStaat.hint12);
    const biljart::Slag hint = biljart::hintdoe(
        *biljart::maakTafel(biljart::TafelSoort::echt, biljart::kStartPositie), biljart::Bal::rood);
    const std::unique_ptr<biljart::Tafel> alleen =
        biljart::maakTafel(biljart::TafelSoort::echt, biljart::kStartPositie);
    biljart::lanceer(*alleen, hint);
    const long frames = alleen->speelUit();

    klikPaneel(s, 503, 49);  // and played
    ASSERT_TRUE(s.spel.rolt());
    // One frame of 20 ms each tick (the first at the launch), and the tick that ends it.
    EXPECT_EQ(speelUit(s), frames);
    EXPECT_EQ(s.spel.stand(), alleen->stand());
    EXPECT_EQ(s.spel.telling.caramboles, alleen->carambole() ? 1 : 0);
    EXPECT_EQ(s.spel.telling.caramboles, 1);
}

TEST_F(TafelKeuzeTest, NotWhileAShotRuns) {
    klikPaneel(s, 503, 49);
    klikPaneel(s, 503, 49);
    ASSERT_TRUE(s.spel.rolt());
    s.dispatchKey("F3");
    EXPECT_EQ(s.spel.tafelSoort(), biljart::TafelSoort::standaard);
    EXPECT_FALSE(s.shown(v->delen.tafelKeuze.regel));
    speelUit(s);
}

TEST_F(TafelKeuzeTest, F3BackGivesTheStandardTableAsAGameThatNeverLeftIt) {
    std::unique_ptr<VolledigScherm> nooit = venster();
    s.dispatchKey("F3");
    s.dispatchKey("F3");
    EXPECT_EQ(s.spel.tafelSoort(), biljart::TafelSoort::standaard);
    EXPECT_FALSE(s.shown(v->delen.tafelKeuze.regel));
    EXPECT_EQ(balSchaal(s), 1);
    for (BiljartScherm* w : {&s, &nooit->s}) {
        klikPaneel(*w, 503, 49);
        klikPaneel(*w, 503, 49);
        speelUit(*w);
    }
    EXPECT_EQ(itemdump::dump(s, false), itemdump::dump(nooit->s, false));
    EXPECT_EQ(s.spel.telling.caramboles, nooit->s.spel.telling.caramboles);
    EXPECT_EQ(s.spel.telling.beurten, nooit->s.spel.telling.beurten);
}

}  // namespace
