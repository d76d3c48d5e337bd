// The corner-five system in the window (S on the real table): a click on the third rail gives
// the system's aim and stroke, Shift+S plays it, and the arrival shown is where the real table
// brought the ball to the third rail.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "echte_tafel.h"
#include "volledig_scherm.h"

namespace {

namespace hv = biljart::hoekvijf;

class SysteemTest : public testing::Test {
protected:
    std::unique_ptr<VolledigScherm> v =
        std::make_unique<VolledigScherm>(std::make_shared<canvas::ManualClock>());
    BiljartScherm& s = v->s;
    SysteemWeergave& systeem = v->delen.systeem;

    void speelUit() {
        while (s.spel.rolt()) s.advance(20);
    }
};

TEST_F(SysteemTest, OnlyOnTheRealTable) {
    s.dispatchKey("s");
    EXPECT_FALSE(systeem.aan);
    s.dispatchKey("F3");
    s.dispatchKey("s");
    EXPECT_TRUE(systeem.aan);
    EXPECT_NE(systeem.regel.find("Start"), std::string::npos) << systeem.regel;
    s.dispatchKey("F3");  // back to the standard table: the system goes
    EXPECT_FALSE(systeem.aan);
}

TEST_F(SysteemTest, AClickOnTheThirdRailSetsTheSystemsShotAndItsArrivalIsTheTables) {
    s.dispatchKey("F3");
    s.dispatchKey("s");
    const double t = 3;
    const biljart::Punt rail = hv::aankomstPunt(t, SysteemWeergave::kHoek);
    s.dispatchPress(s.tafel_canvas, canvas::Button::Left, rail.x + 2, rail.y);
    s.dispatchRelease(s.tafel_canvas, canvas::Button::Left, rail.x + 2, rail.y);
    ASSERT_TRUE(systeem.doel.has_value());
    EXPECT_EQ(systeem.doel->aankomst, t);
    const biljart::Punt bal = s.spel.bal(s.spel.stootbal());
    const std::optional<double> f = hv::richtgetal(bal, t, SysteemWeergave::kHoek);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(systeem.doel->richt, *f);
    EXPECT_EQ(s.spel.richten().vaart, hv::kSysteemVaart);
    EXPECT_EQ(s.spel.sleep.tip, hv::systeemTip(SysteemWeergave::kHoek));

    // The same stroke on a real table of its own.
    biljart::EchteTafel alleen(s.spel.stand());
    alleen.sleep(hv::richtPunt(*f, SysteemWeergave::kHoek), hv::kSysteemVaart,
                 hv::systeemTip(SysteemWeergave::kHoek));
    alleen.speelUit();
    const std::optional<double> verwacht = hv::aankomstgetal(alleen, SysteemWeergave::kHoek);
    ASSERT_TRUE(verwacht.has_value());

    s.dispatchKey("s", true);  // Shift+S plays it
    ASSERT_TRUE(s.spel.rolt());
    speelUit();
    ASSERT_TRUE(systeem.aangekomen.has_value());
    EXPECT_EQ(*systeem.aangekomen, *verwacht);
    EXPECT_NE(systeem.regel.find("werkelijk"), std::string::npos) << systeem.regel;
    // What the system said is within its largest error on the real table (0.96 of a diamond,
    // README) of where the ball arrived.
    EXPECT_NEAR(*systeem.aangekomen, t, 0.96);
}

}  // namespace
