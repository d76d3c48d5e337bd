// Replay of the last shot (R, Shift+R at half speed): animated like a shot, from the shot's
// launch, to the same rest positions bit for bit, with its clicks, and without any scoring.
#include "training_fixture.h"

namespace {

using biljart::Stand;

// What a finished shot leaves: the balls, their pictures, the counters and their texts.
struct Einde {
    Stand stand;
    std::array<double, 6> beelden;  // the ball pictures' centres, in the order of a Stand
    int caramboles, driebanders, beurten;
    std::string teksten;
    friend bool operator==(const Einde&, const Einde&) = default;
};

void PrintTo(const Einde& e, std::ostream* os) {
    os->precision(17);
    *os << "balls";
    for (double x : e.stand) *os << " " << x;
    *os << ", pictures";
    for (double x : e.beelden) *os << " " << x;
    *os << ", " << e.teksten;
}

struct Schot {
    const char* name;
    Rekenen::Startvector pos;
    double aim, speed;
    Paar tip;            // from the cue ball's centre
    bool sleep = false;  // a drag shot to `tip`, in table coordinates
};

void PrintTo(const Schot& s, std::ostream* os) { *os << s.name; }

class ReplayTest : public TrainingViewTest {
protected:
    Einde einde() const {
        const Paar w = midden(tafel, s.tafel.wit), r = midden(tafel, s.tafel.rood),
                   g = midden(tafel, s.tafel.geel);
        return {biljart::standVan(s.spel.rek),
                {w.x, w.y, r.x, r.y, g.x, g.y},
                s.spel.telling.caramboles,
                s.spel.telling.driebanders,
                s.spel.telling.beurten,
                tekst(s.tellers.caramboles) + "|" + tekst(s.tellers.driebanders) + "|" +
                    tekst(s.tellers.beurten)};
    }
    void speel(const Schot& schot) {
        zetOp(schot.pos, true, schot.aim, schot.speed);
        if (schot.sleep) {
            sleepSchot(schot.tip.x, schot.tip.y);
        } else {
            tipKlik(schot.tip.x, schot.tip.y);
        }
    }
};

class ReplayShotTest : public ReplayTest, public testing::WithParamInterface<Schot> {};

TEST_P(ReplayShotTest, EndsBitForBitWhereTheShotEndedWithItsClicksAndCountsNothing) {
    s.dispatchKey("t");
    const std::size_t klikVoor = s.spel.rek.klikken().size();
    speel(GetParam());
    const int ticks = speelUit();
    const Einde na = einde();
    const std::vector<double> kliks(s.spel.rek.klikken().begin() + klikVoor,
                                    s.spel.rek.klikken().end());
    const auto getekend = paden(sporen.tekening);
    // Yellow moved by hand since: the replay starts where the shot started all the same.
    sleepRechts(s.spel.rek.gx, s.spel.rek.gy, {{383, 390}});

    s.dispatchKey("r");
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_EQ(paneel.background(), canvas::Colour::red());
    s.advance(100);
    EXPECT_EQ(midden(tafel, s.tafel.geel).x, s.spel.rek.gx);  // the pictures go with the balls
    EXPECT_EQ(midden(tafel, s.tafel.wit).y, s.spel.rek.wy);
    EXPECT_EQ(speelUit() + 5, ticks);
    EXPECT_EQ(einde(), na);
    const std::vector<double> alles = s.spel.rek.klikken();
    EXPECT_EQ(std::vector<double>(alles.end() - static_cast<long>(kliks.size()), alles.end()),
              kliks);
    EXPECT_EQ(alles.size(), klikVoor + 2 * kliks.size());
    EXPECT_EQ(paden(sporen.tekening), getekend);
    EXPECT_EQ(s.spel.rek.raaktband + s.spel.rek.raaktrood + s.spel.rek.raaktgeel,
              0);  // ready for a shot
    EXPECT_FALSE(s.spel.rek.driebander);
    EXPECT_EQ(paneel.background(), canvas::Colour::blue());
}

INSTANTIATE_TEST_SUITE_P(
    Shots, ReplayShotTest,
    testing::Values(Schot{"missFromTheStart", testpos_start(), 46.5, 1.0, {0, 0}},
                    Schot{"threeCushionPoint", kDriebander, 11, 0.49, {0, 0}},
                    Schot{"spin", kDriebander, 11, 1.0, {9, -7}},
                    Schot{"carom", kCarambole, 11, 0.49, {-12, 8}},
                    Schot{"drag", testpos_start(), 46.5, 0.5, {500, 120}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayTest, ShiftRTakesTwiceTheTicksToTheSameEnd) {
    speel({"threeCushionPoint", kDriebander, 11, 0.49, {0, 0}});
    const int ticks = speelUit();
    const Einde na = einde();
    s.dispatchKey("r", true);
    s.advance(20);
    const Stand naEenTik = biljart::standVan(s.spel.rek);
    s.advance(19);
    EXPECT_EQ(biljart::standVan(s.spel.rek), naEenTik);  // no step before 40 ms
    s.advance(1);
    EXPECT_NE(biljart::standVan(s.spel.rek), naEenTik);
    EXPECT_EQ(speelUit() + 2, 2 * ticks);
    EXPECT_EQ(einde(), na);
    s.dispatchKey("r");  // and at full speed again after it
    EXPECT_EQ(speelUit(), ticks);
    EXPECT_EQ(einde(), na);
    s.dispatchKey("r", true);
    speelUit();
    klikPaneel(503, 11);  // H, and the same shot played: at its own pace
    tipKlik();
    EXPECT_EQ(speelUit(), ticks);
}

TEST_F(ReplayTest, AfterAnUndoShowsTheUndoneShotAndLeavesTheBallsWhereTheUndoPutThem) {
    speel({"threeCushionPoint", kDriebander, 11, 0.49, {0, 0}});
    const int ticks = speelUit();
    const Einde na = einde();
    klikPaneel(503, 11);  // H
    const Einde teruggezet = einde();
    const Stand terug = biljart::standVan(s.spel.rek);
    EXPECT_EQ(biljart::punt(terug, biljart::Bal::wit).x, kDriebander[2]);
    s.dispatchKey("r");
    // The replay shows the undone shot: its last step stands where that shot came to rest.
    for (int tik = 1; tik < ticks; ++tik) s.advance(20);
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_EQ(biljart::standVan(s.spel.rek), na.stand);
    speelUit();
    // And then the table shows the position the undo restored, balls and pictures alike.
    EXPECT_EQ(einde(), teruggezet);
    klikPaneel(503, 11);  // no second H needed; one more changes nothing
    EXPECT_EQ(biljart::standVan(s.spel.rek), terug);
}

TEST_F(ReplayTest, DoesNothingBeforeTheFirstShotUnderARollingShotOrDuringADrag) {
    s.dispatchKey("r");
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_EQ(s.pendingTimers(), 0u);
    EXPECT_EQ(s.spel.rek.wx, 208.7);

    tipKlik();
    s.advance(200);
    s.dispatchKey("r");
    s.dispatchKey("r", true);
    EXPECT_EQ(s.pendingTimers(), 1u);  // one animation chain, at its own pace
    EXPECT_EQ(speelUit() + 10, 568);
    EXPECT_NEAR(s.spel.rek.wx, 70.52046635465268, 1e-9);
    EXPECT_EQ(s.spel.telling.beurten, 1);

    // A drag from the white ball is under way: the key leaves it alone.
    s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
    s.dispatchMotion(tafel, 400, 300);
    s.dispatchKey("r");
    EXPECT_FALSE(s.spel.rolt());
    s.dispatchRelease(tafel, Button::Left, 400, 300);
    EXPECT_TRUE(s.spel.rolt());  // the drag shot itself
    speelUit();
}

}  // namespace

namespace {

// A replay clears a shown tip map from the cue-ball picture, as a shot does.
TEST_F(ReplayTest, TakesTheTipMapAwayAsAShotDoes) {
    speel({"threeCushionPoint", kDriebander, 11, 0.49, {0, 0}});
    speelUit();
    zetOp(testpos_start(), true, 16, 0.99);  // where 38 tips score
    klikPaneel(573, 11);                     // Effect
    ASSERT_EQ(s.adviesStaat.effectindeweg, 3);
    std::vector<canvas::Handle> stippen;
    for (canvas::Handle h : s.paneel.ba)
        if (h != 0 && paneel.exists(h)) stippen.push_back(h);
    ASSERT_FALSE(stippen.empty());
    s.dispatchKey("r");
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_EQ(s.adviesStaat.effectindeweg, 0);
    for (canvas::Handle h : stippen) EXPECT_FALSE(paneel.exists(h));
    speelUit();
}

}  // namespace
