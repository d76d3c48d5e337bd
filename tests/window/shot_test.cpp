#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "scherm_fixture.h"

namespace {

using biljart::Bal;

class ShotTest : public SchermTest {
protected:
    void tipKlik(double dx = 0, double dy = 0) {
        const Paar c = halfwitMidden();
        klikPaneel(c.x + dx, c.y + dy);
    }
    // The drag-shot gesture on the white ball: pressed beside its centre, off the aim line.
    void sleepSchot(std::initializer_list<Paar> punten, Paar los) {
        s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
        for (const Paar& q : punten) s.dispatchMotion(tafel, q.x, q.y);
        s.dispatchRelease(tafel, Button::Left, los.x, los.y);
    }
    // The three counters, and their texts saying so.
    void expectTellers(int caramboles, int driebanders, int beurten) {
        EXPECT_EQ(s.spel.telling.caramboles, caramboles);
        EXPECT_EQ(s.spel.telling.driebanders, driebanders);
        EXPECT_EQ(s.spel.telling.beurten, beurten);
        EXPECT_EQ(tekst(s.tellers.caramboles), "Caramboles: " + std::to_string(caramboles));
        EXPECT_EQ(tekst(s.tellers.driebanders), "Driebanders: " + std::to_string(driebanders));
        EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: " + std::to_string(beurten));
    }
};

TEST_F(ShotTest, TipClickInsideTheCircleShootsWithThePressOffset) {
    Rekenen verwacht(testpos_start());
    verwacht.plek(46.5, true);
    verwacht.startpositie(1.0, 29, 5);
    verwacht.stapEen();
    verwacht.stapTwee();

    s.dispatchPress(paneel, Button::Left, 256, 45);  // squared distance 866 from (227, 40)
    // The first step has been taken and drawn before the handler returned.
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_EQ(paneel.background(), canvas::Colour::red());
    EXPECT_EQ(s.spel.rek.wx, verwacht.wx);
    EXPECT_EQ(s.spel.rek.wy, verwacht.wy);
    EXPECT_EQ(s.spel.rek.wvx, verwacht.wvx);
    EXPECT_EQ(midden(tafel, s.tafel.wit).x, s.spel.rek.wx);
    EXPECT_EQ(s.spel.ongedaan.richtpunt, 46.5);  // snapshot with the aim dot's position
    EXPECT_FALSE(tafel.exists(s.tafel.rond.handle()));
    EXPECT_FALSE(tafel.exists(s.tafel.lijn));
    s.dispatchRelease(paneel, Button::Left, 256, 45);
    speelUit();
    EXPECT_EQ(paneel.background(), canvas::Colour::blue());
}

TEST_F(ShotTest, TipClickJustOutsideOnlyClearsAPendingHint) {
    s.adviesStaat.hint12 = true;
    s.adviesStaat.hint2 = true;
    s.paneel.doel = paneel.createOval({224, 37, 230, 43});  // a Hint target dot at the centre
    const canvas::Handle dot = s.paneel.doel;
    klikPaneel(256, 46);  // squared distance 877
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_EQ(s.paneel.doel, 0);
    EXPECT_FALSE(paneel.exists(dot));
    EXPECT_EQ(s.spel.rek.wx, 208.7);
}

TEST_F(ShotTest, LockedPanelIgnoresItsAimingInputUntilTheShotEnds) {
    tipKlik();
    ASSERT_TRUE(s.spel.rolt());
    const double aim = s.richten.p();
    const int beurten = s.spel.telling.beurten;
    klikPaneel(95, 50);   // selector icon
    klikPaneel(80, 27);   // slider picture
    klikPaneel(503, 11);  // H
    klikPaneel(503, 30);  // Reset
    klikPaneel(503, 49);  // Hint
    s.dispatchWheel(tafel, -120);
    s.dispatchPress(paneel, Button::Left, 46, 26);  // the aim dot
    s.dispatchMotion(paneel, 30, 26);
    s.dispatchRelease(paneel, Button::Left, 30, 26);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_EQ(s.richten.p(), aim);
    EXPECT_EQ(s.spel.richten().vaart, 1);
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_EQ(s.spel.telling.beurten, beurten);
    EXPECT_EQ(paneel.background(), canvas::Colour::red());
    speelUit();
    EXPECT_EQ(paneel.background(), canvas::Colour::blue());
    s.dispatchWheel(tafel, -120);  // attached again
    EXPECT_NEAR(s.spel.richten().vaart, 0.977, 1e-12);
}

TEST_F(ShotTest, EndOfShotRedrawsAimAndBallsThenScores) {
    tipKlik();
    const int ticks = speelUit();
    EXPECT_EQ(ticks, 568);  // one step per tick; the end-of-shot work one tick after rest
    EXPECT_NEAR(s.spel.rek.wx, 70.52046635465268, 1e-9);
    EXPECT_EQ(midden(tafel, s.tafel.wit).x, s.spel.rek.wx);
    EXPECT_EQ(midden(tafel, s.tafel.witschaduw).y, s.spel.rek.wy + 4);
    ASSERT_TRUE(tafel.exists(s.tafel.rond.handle()));
    EXPECT_EQ(tafel.coords(s.tafel.lijn)[0], s.spel.rek.wx);
    EXPECT_GT(s.tafel.wit, s.tafel.lijn);  // balls drawn over the aim line
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 1");
    EXPECT_EQ(s.spel.rek.raaktrood + s.spel.rek.raaktgeel + s.spel.rek.raaktband, 0);
    // The drag-shot gesture answers on the new white ball.
    sleepSchot({{300, 300}}, {300, 300});
    EXPECT_TRUE(s.spel.rolt());
}

struct Uitkomst {
    const char* name;
    Rekenen::Startvector pos;
    double aim, speed;
    int caramboles, driebanders, beurten;
};

void PrintTo(const Uitkomst& u, std::ostream* os) { *os << u.name; }

class ScoreTest : public ShotTest, public testing::WithParamInterface<Uitkomst> {};

TEST_P(ScoreTest, CountsAndReplacesOnlyTheChangedTexts) {
    const Uitkomst& u = GetParam();
    zetOp(u.pos, true, u.aim, u.speed);
    const canvas::Handle c0 = s.tellers.caramboles, d0 = s.tellers.driebanders,
                         b0 = s.tellers.beurten;
    tipKlik();
    speelUit();
    expectTellers(u.caramboles, u.driebanders, u.beurten);
    EXPECT_EQ(s.tellers.caramboles != c0, u.caramboles > 0);
    EXPECT_EQ(s.tellers.driebanders != d0, u.driebanders > 0);
    EXPECT_EQ(s.tellers.beurten != b0, u.beurten > 0);
}

INSTANTIATE_TEST_SUITE_P(Shots, ScoreTest,
                         testing::Values(Uitkomst{"carom", kCarambole, 11, 0.01 * 49, 1, 0, 0},
                                         Uitkomst{"threeCushion", kDriebander, 11, 0.01 * 49, 1, 1,
                                                  0},
                                         Uitkomst{"miss", testpos_start(), 46.5, 1.0, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Several shots in a row: each counter and its text follow their own count.
struct Reeks {
    const char* name;
    std::vector<Uitkomst> schoten;
    int caramboles, driebanders, beurten;
};

void PrintTo(const Reeks& r, std::ostream* os) { *os << r.name; }

class ScoreReeksTest : public ShotTest, public testing::WithParamInterface<Reeks> {};

TEST_P(ScoreReeksTest, EachTextShowsItsOwnCount) {
    const Reeks& r = GetParam();
    for (const Uitkomst& u : r.schoten) {
        zetOp(u.pos, true, u.aim, u.speed);
        tipKlik();
        speelUit();
    }
    expectTellers(r.caramboles, r.driebanders, r.beurten);
}

const Uitkomst kCaromShot{"carom", kCarambole, 11, 0.01 * 49, 1, 0, 0};
const Uitkomst kPointShot{"threeCushion", kDriebander, 11, 0.01 * 49, 1, 1, 0};
const Uitkomst kMissShot{"miss", testpos_start(), 46.5, 1.0, 0, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Shots, ScoreReeksTest,
    testing::Values(Reeks{"caromThenPoint", {kCaromShot, kPointShot}, 2, 1, 0},
                    Reeks{"pointThenTwoMisses", {kPointShot, kMissShot, kMissShot}, 1, 1, 2},
                    Reeks{"missThenCarom", {kMissShot, kCaromShot}, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotTest, DragShotGoesToTheLastMotionPointAtTheSetSpeed) {
    for (double far : {10.0, 200.0}) {  // a short and a long drag the same way
        s.herstel.reset_knop({0, 0});
        s.spel.zetVaart(0.5);
        const double wx = s.spel.rek.wx, wy = s.spel.rek.wy;
        sleepSchot({{400, 300}, {wx + far, wy + far}}, {600, 100});
        EXPECT_TRUE(s.spel.rolt());
        EXPECT_NEAR(s.spel.rek.starthoek, M_PI / 4, 1e-12);  // not towards the release point
        EXPECT_EQ(s.spel.ongedaan.richtpunt, 0);             // the snapshot of a drag shot
        // After the first full step the sliding ball has lost 2 px/s of its 410.
        EXPECT_NEAR(std::hypot(s.spel.rek.wvx, s.spel.rek.wvy), 410 - 2, 1e-9);
        EXPECT_TRUE(s.tafel.rond.isOnwaar());
        speelUit();
    }
}

TEST_F(ShotTest, DragFollowsThePanelAndEndsTheGhostCircle) {
    const canvas::Handle circle = s.tafel.rond.handle();
    s.dispatchPress(tafel, Button::Left, 205, 258);
    // Towards yellow's centre (straight up): yellow becomes the target at aim 46.5.
    s.dispatchMotion(tafel, 208.7, 150);
    EXPECT_FALSE(tafel.exists(circle));
    EXPECT_TRUE(s.tafel.rond.isWaar());
    EXPECT_FALSE(s.schot.eenmaal);
    EXPECT_FALSE(roodIsDoel(s.spel));
    EXPECT_TRUE(geelDoel());
    EXPECT_NEAR(s.richten.p(), 46.5, 1e-9);
    EXPECT_NEAR(s.spel.sleep.wg, 46, 1e-9);  // fixed at the first motion
    // Away from both balls: the dot returns to 46.5, the target stays.
    s.dispatchMotion(tafel, 100, 400);
    EXPECT_FALSE(roodIsDoel(s.spel));
    EXPECT_EQ(s.richten.p(), 46.5);
    const auto line = tafel.coords(s.tafel.lijn);
    EXPECT_EQ(line[2], 100);
    EXPECT_EQ(line[3], 400);
    EXPECT_EQ(tafel.itemCount(), 13u);  // one drag line, no ghost circle
    s.dispatchRelease(tafel, Button::Left, 100, 400);
    EXPECT_TRUE(s.schot.eenmaal);
    speelUit();
}

TEST_F(ShotTest, PanelFollowsTheReachTest) {
    // The drag line reaches the other object ball, nothing, or red, that far off its centre.
    const auto bereik = [this](std::optional<Bal> bal, double mis) {
        s.richten.pasBoventafelaan({bal, mis});
    };
    bereik(Bal::geel, 9.9627);
    EXPECT_NEAR(s.richten.p(), 69.4695, 1e-4);
    EXPECT_FALSE(roodIsDoel(s.spel));
    EXPECT_TRUE(geelDoel());
    EXPECT_NEAR(halfwitMidden().x, 227 + 1.42 * (s.richten.p() - 46.5), 1e-9);
    bereik(std::nullopt, 0);
    EXPECT_EQ(s.richten.p(), 46.5);
    const auto before = paneel.coords(s.paneel.puntje);
    bereik(std::nullopt, 0);
    EXPECT_EQ(paneel.coords(s.paneel.puntje), before);
    bereik(Bal::rood, -3);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
}

TEST_F(ShotTest, ReleaseWithoutDragDoesNothing) {
    const canvas::Handle circle = s.tafel.rond.handle();
    s.dispatchPress(tafel, Button::Left, 205, 258);
    s.dispatchRelease(tafel, Button::Left, 205, 258);
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_EQ(s.spel.ongedaan.richtpunt, 46.5);  // no new snapshot
    EXPECT_TRUE(tafel.exists(circle));
    EXPECT_EQ(s.pendingTimers(), 0u);
}

TEST_F(ShotTest, NothingDisturbsARunningShot) {
    tipKlik();
    const Rekenen::Startvector snapshot{s.spel.rek.gxt, s.spel.rek.gyt, s.spel.rek.wxt,
                                        s.spel.rek.wyt, s.spel.rek.rxt, s.spel.rek.ryt};
    // This shot never touches yellow: wherever it is dragged, it stays.
    const Paar geelVoor{s.spel.rek.gx, s.spel.rek.gy};
    // Ball placement, target clicks, a drag shot, Effect, the second Hint button and a tip
    // click passed on by the panel-wide press handler all come in while the balls roll.
    sleepRechts(s.spel.rek.gx, s.spel.rek.gy, {{600, 300}});
    klikTafel(s.spel.rek.gx, s.spel.rek.gy);
    sleepSchot({{500, 300}}, {500, 300});
    klikPaneel(573, 11);
    klikPaneel(573, 30);
    s.adviesStaat.effectindeweg = 2;
    klikPaneel(227, 40);
    s.advance(200);
    EXPECT_EQ(s.pendingTimers(), 1u);  // one animation chain
    EXPECT_EQ(s.spel.rek.gxt, snapshot[0]);
    EXPECT_EQ(s.spel.rek.gx, geelVoor.x);
    EXPECT_EQ(s.spel.rek.gy, geelVoor.y);
    EXPECT_EQ(midden(tafel, s.tafel.geel).x, geelVoor.x);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_EQ(aantalTipStippen(), 0);
    // Played at its pace and scored once: exactly as the same shot left alone.
    const int ticks = speelUit() + 10;
    EXPECT_EQ(ticks, 568);
    EXPECT_NEAR(s.spel.rek.wx, 70.52046635465268, 1e-9);
    EXPECT_EQ(s.spel.telling.beurten, 1);
    EXPECT_EQ(s.pendingTimers(), 0u);
}

TEST_F(ShotTest, SnapshotAimIsTheDotsForATipClick) {
    s.richten.aanwijzen({30, 25});
    tipKlik();
    EXPECT_EQ(s.spel.ongedaan.richtpunt, 30);
    speelUit();
}

TEST_F(ShotTest, TipClickRemovesAShownTipMapButADragShotDoesNot) {
    s.paneel.ba[0] = paneel.createOval({0, 0, 4, 4});
    s.adviesStaat.effectindeweg = 2;
    sleepSchot({{300, 300}}, {300, 300});
    EXPECT_TRUE(paneel.exists(s.paneel.ba[0]));
    EXPECT_EQ(s.adviesStaat.effectindeweg, 2);
    speelUit();
    tipKlik();
    EXPECT_FALSE(paneel.exists(s.paneel.ba[0]));
    speelUit();
}

}  // namespace

// The aim line starts at the white ball's centre and the ghost circle may lie over the white
// ball: a press on either where it lies over the ball starts the drag shot as a press on the ball
// does; elsewhere they take the press as they always have, and nothing happens.
class DragFromTheLines : public ShotTest {
protected:
    // Pressed at `van`, dragged to (420, 300) and released there: whether a drag shot went off.
    bool sleepVanaf(Paar van) {
        s.dispatchPress(tafel, Button::Left, van.x, van.y);
        s.dispatchMotion(tafel, 420, 300);
        s.dispatchRelease(tafel, Button::Left, 420, 300);
        const bool gespeeld = s.spel.rolt();
        if (gespeeld) speelUit();
        return gespeeld;
    }
    canvas::Handle bovenaan(Paar p) const { return tafel.topmostAt(p.x, p.y); }
};

TEST_F(DragFromTheLines, APressOnTheAimLineOverTheBallsCentreStartsTheDrag) {
    const Paar centre{s.spel.rek.wx, s.spel.rek.wy};
    ASSERT_EQ(bovenaan(centre),
              s.tafel.lijn);  // the line is drawn over the ball and takes the press
    const double wx = s.spel.rek.wx;
    EXPECT_TRUE(sleepVanaf(centre));
    EXPECT_NE(s.spel.rek.wx, wx);
}

TEST_F(DragFromTheLines, APressOnTheAimLineOffTheBallDoesNothing) {
    // Halfway along the line from white to the ghost ball near red, on the cloth.
    const auto l = tafel.coords(s.tafel.lijn);
    const Paar halverwege{(l[0] + l[2]) / 2, (l[1] + l[3]) / 2};
    ASSERT_EQ(bovenaan(halverwege), s.tafel.lijn);
    const biljart::Stand voor = biljart::standVan(s.spel.rek);
    EXPECT_FALSE(sleepVanaf(halverwege));
    EXPECT_EQ(biljart::standVan(s.spel.rek), voor);
}

TEST_F(DragFromTheLines, APressOnTheGhostCircleOverTheBallStartsTheDrag) {
    // White 22 px left of red: the ghost circle of a full-ball hit overlaps the white ball.
    zetBallen({208.7, 208.7, 528, 208.7, 550.1, 208.7});
    s.richten.reken(s.richten.p());
    const auto box = tafel.coords(s.tafel.rond.handle());
    ASSERT_LT(box[0], s.spel.rek.wx + 9);  // the circle's left side lies over the ball
    const Paar opRand{box[0], (box[1] + box[3]) / 2};
    ASSERT_EQ(bovenaan(opRand), s.tafel.rond.handle());
    EXPECT_TRUE(sleepVanaf(opRand));
}
