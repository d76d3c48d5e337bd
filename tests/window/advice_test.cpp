#include "advisors/tipgrid.h"
#include "advisors/zoeken.h"
#include "scherm_fixture.h"

namespace {

using biljart::kTipGrid;

// A shot finder answer with side spin comes from here.
constexpr Rekenen::Startvector kZijEffect = {257, 71, 356, 88, 535, 300};

class AdviceTest : public SchermTest {
protected:
    std::vector<canvas::Handle> stippen() const {
        std::vector<canvas::Handle> live;
        for (canvas::Handle h : s.paneel.ba)
            if (h != 0 && paneel.exists(h)) live.push_back(h);
        return live;
    }
};

TEST_F(AdviceTest, EffectDrawsTheTipMapOverTheCueBall) {
    zetOp(testpos_start(), false, 11, 0.01 * 79);
    klikPaneel(573, 11);
    Rekenen reference(testpos_start());
    const auto codes = biljart::effecten(reference, 0.01 * 79, 11, biljart::doelVan(false));
    const Paar c = halfwitMidden();
    int drawn = 0;
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (codes[i] == 0) {
            EXPECT_EQ(s.paneel.ba[i], 0);
            continue;
        }
        ++drawn;
        const canvas::Item* dot = paneel.find(s.paneel.ba[i]);
        ASSERT_NE(dot, nullptr);
        const auto& oval = std::get<canvas::Oval>(dot->shape);
        EXPECT_EQ(*oval.style.fill,
                  codes[i] == 2 ? canvas::Colour::red() : canvas::Colour::black());
        EXPECT_EQ(paneel.coords(s.paneel.ba[i]),
                  (std::vector<double>{c.x + kTipGrid[i].x - 2, c.y + kTipGrid[i].y - 2,
                                       c.x + kTipGrid[i].x + 2, c.y + kTipGrid[i].y + 2}));
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(paneel.background(), canvas::Colour::blue());
    EXPECT_EQ(s.adviesStaat.effectindeweg, 3);  // 2 from the button, one more from the panel press
}

TEST_F(AdviceTest, EffectTwiceLeavesOnlyTheSecondMap) {
    zetOp(kCarambole, true, 11, 0.01 * 49);
    klikPaneel(573, 11);
    const auto first = stippen();
    ASSERT_EQ(first.size(), 163u);
    klikPaneel(573, 11);
    const auto second = stippen();
    EXPECT_EQ(second.size(), 163u);
    for (canvas::Handle h : first) EXPECT_FALSE(paneel.exists(h));
    // The next press anywhere on the panel takes the map away.
    klikPaneel(700, 70);
    EXPECT_TRUE(stippen().empty());
    EXPECT_EQ(s.adviesStaat.effectindeweg, 0);
}

TEST_F(AdviceTest, APressOnADotPlaysThatTip) {
    zetOp(kCarambole, true, 11, 0.01 * 49);
    klikPaneel(573, 11);
    int index = -1;
    for (int i = 0; i < biljart::kTipAantal; ++i)
        if (s.paneel.ba[i] != 0 && kTipGrid[i].x == -12 && kTipGrid[i].y == 8) index = i;
    ASSERT_GE(index, 0);
    const Paar c = halfwitMidden();
    s.dispatchPress(paneel, Button::Left, c.x - 12, c.y + 8);
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_TRUE(stippen().empty());
    EXPECT_EQ(s.adviesStaat.effectindeweg, 0);
    Rekenen reference(kCarambole);
    reference.plek(11, true);
    reference.startpositie(0.01 * 49, -12, 8);
    reference.stapEen();
    reference.stapTwee();
    EXPECT_EQ(s.spel.rek.wx, reference.wx);
    EXPECT_EQ(s.spel.rek.hr, reference.hr);
    s.dispatchRelease(paneel, Button::Left, c.x - 12, c.y + 8);
    speelUit();
}

TEST_F(AdviceTest, HintWithNothingToFindSetsUpTheDefault) {
    zetOp(kNiets, true, 30, 1.0);
    klikPaneel(503, 49);
    EXPECT_TRUE(s.adviesStaat.hint12);
    EXPECT_FALSE(roodIsDoel(s.spel));  // yellow
    EXPECT_TRUE(geelDoel());
    EXPECT_EQ(s.richten.p(), 50);
    EXPECT_EQ(s.spel.richten().vaart, 0.8);
    EXPECT_NEAR(paneel.coords(s.paneel.roodvk)[0], 0.8 * 83.42 - 8.43, 1e-9);
    const Paar c = halfwitMidden();
    EXPECT_EQ(midden(paneel, s.paneel.doel).x, c.x);
    EXPECT_EQ(midden(paneel, s.paneel.doel).y, c.y);
    EXPECT_EQ(paneel.coords(s.paneel.doel)[2] - paneel.coords(s.paneel.doel)[0], 6);
    EXPECT_TRUE(s.spel.rek.geluid);
    // The search took the snapshot at the position it found; no ball moved.
    EXPECT_EQ(s.spel.rek.wx, kNiets[2]);
    const auto box = tafel.coords(s.tafel.rond.handle());
    Rekenen aimed(kNiets);
    const auto expected = aimed.plek(50, false);
    EXPECT_EQ(box, (std::vector<double>(expected.begin(), expected.end())));
}

TEST_F(AdviceTest, HintWithSideSpinMarksTheTipRightOfTheCentre) {
    zetOp(kZijEffect, true, 46.5, 1.0);
    klikPaneel(503, 49);
    const Paar c = halfwitMidden();
    EXPECT_EQ(midden(paneel, s.paneel.doel).x, c.x + 14.75);
    EXPECT_EQ(midden(paneel, s.paneel.doel).y, c.y);
    EXPECT_EQ(s.richten.p(), 16);
    EXPECT_EQ(s.spel.richten().vaart, 0.01 * 79);
}

TEST_F(AdviceTest, SecondHintPressPlaysTheFoundShotAndScoresIt) {
    klikPaneel(503, 49);
    ASSERT_TRUE(s.adviesStaat.hint12);
    EXPECT_TRUE(roodIsDoel(s.spel));  // the found shot aims at red
    EXPECT_EQ(s.richten.p(), 11);
    EXPECT_EQ(s.spel.richten().vaart, 0.01 * 74);
    s.spel.rek.klikken();
    klikPaneel(503, 49);
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_EQ(s.paneel.doel, 0);
    EXPECT_TRUE(s.spel.rek.geluid);
    speelUit();
    EXPECT_EQ(s.spel.telling.caramboles, 1);
    EXPECT_EQ(s.spel.telling.driebanders, 1);
    EXPECT_EQ(s.spel.telling.beurten, 0);
}

TEST_F(AdviceTest, AimMovedFarBetweenThePressesOnlyClearsTheDot) {
    klikPaneel(503, 49);
    const canvas::Handle dot = s.paneel.doel;
    s.richten.aanwijzen(
        {60, 25});  // the cue-ball picture moves 1.42 times as far: out of the circle
    klikPaneel(503, 49);
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_FALSE(paneel.exists(dot));
    EXPECT_EQ(s.paneel.doel, 0);
    EXPECT_FALSE(s.adviesStaat.hint12);
    klikPaneel(503, 49);  // and the next press searches again
    EXPECT_TRUE(s.adviesStaat.hint12);
}

TEST_F(AdviceTest, AShotBetweenThePressesStartsTheHintAnew) {
    klikPaneel(503, 49);
    s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
    s.dispatchMotion(tafel, 500, 300);
    s.dispatchRelease(tafel, Button::Left, 500, 300);
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_EQ(s.paneel.doel, 0);
    speelUit();
}

TEST_F(AdviceTest, SecondHintButtonAlternatesAndSearchesAgain) {
    Rekenen reference(testpos_start());
    const auto best = biljart::besteffect(reference, 1.0, biljart::doelVan(true));
    klikPaneel(573, 30);
    EXPECT_TRUE(s.adviesStaat.hint2);
    EXPECT_EQ(s.adviesStaat.u, best);
    EXPECT_EQ(s.richten.p(), best.first);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
    const auto firstMap = stippen();
    EXPECT_FALSE(firstMap.empty());
    EXPECT_EQ(s.spel.rek.klikken(), (std::vector<double>{1.0, 1.0, 1.0}));  // the end signal

    klikPaneel(573, 30);
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_EQ(s.richten.p(), best.second);
    for (canvas::Handle h : firstMap) EXPECT_FALSE(paneel.exists(h));
    Rekenen mapAtCarom(testpos_start());
    const auto codes = biljart::effecten(mapAtCarom, 1.0, best.second, biljart::doelVan(true));
    int scoring = 0;
    for (int code : codes) scoring += code != 0;
    EXPECT_EQ(static_cast<int>(stippen().size()), scoring);

    klikPaneel(573, 30);  // a third press searches again
    EXPECT_TRUE(s.adviesStaat.hint2);
    EXPECT_EQ(s.richten.p(), best.first);
    EXPECT_EQ(s.spel.rek.klikken().size(), 6u);
}

TEST_F(AdviceTest, DemoSearchesShootsAndSearchesAgain) {
    klikPaneel(503, 68);
    EXPECT_TRUE(s.advies.start);
    EXPECT_EQ(beeld(paneel, s.paneel.knop_Demo), s.beelden.stop);
    EXPECT_TRUE(s.adviesStaat.hint12);  // searched at once
    EXPECT_NE(s.paneel.doel, 0);
    s.advance(999);
    EXPECT_FALSE(s.spel.rolt());
    s.advance(1);
    EXPECT_TRUE(s.spel.rolt());  // the shot, one second later
    EXPECT_FALSE(s.adviesStaat.hint12);
    s.advance(14999);
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_FALSE(s.spel.rolt());  // the found shot is over before 15 s
    s.advance(1);
    EXPECT_TRUE(s.adviesStaat.hint12);  // 15 s after the shot started: the next search
    EXPECT_EQ(s.spel.telling.driebanders, 1);

    klikPaneel(503, 68);
    EXPECT_FALSE(s.advies.start);
    EXPECT_EQ(beeld(paneel, s.paneel.knop_Demo), s.beelden.demo);
    s.advance(60000);
    EXPECT_TRUE(s.adviesStaat.hint12);  // no phase ran: the search is still waiting for its shot
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_EQ(s.pendingTimers(), 0u);
}

TEST_F(AdviceTest, DemoSearchThatComesDuringAShotWaitsForItsEnd) {
    klikPaneel(503, 68);
    s.advance(1000);  // the shot starts
    ASSERT_TRUE(s.spel.rolt());
    // A slow shot: make this one run past the 15 s of the next search phase.
    s.spel.rek.wvx *= 0.1;
    s.advance(15000);
    while (s.spel.rolt()) {
        EXPECT_FALSE(s.adviesStaat.hint12);
        s.advance(20);
    }
    EXPECT_TRUE(s.adviesStaat.hint12);  // ran at the end of the shot
}

TEST_F(AdviceTest, DemoOffAndOnWithinADelayRunsOneChain) {
    klikPaneel(503, 68);  // search, shot due in 1 s
    s.advance(500);
    klikPaneel(503, 68);  // off
    klikPaneel(503, 68);  // on: a phase at once, which is the shot
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_EQ(s.pendingTimers(), 2u);  // the animation tick and the next demo phase
    s.advance(500);
    // The old phase, due now, is gone: nothing started a second shot or search.
    EXPECT_EQ(s.pendingTimers(), 2u);
    speelUit();
    EXPECT_EQ(s.spel.telling.beurten + s.spel.telling.caramboles, 1);
    klikPaneel(503, 68);
}

}  // namespace

namespace {

// A press still waiting when a search button is pressed is handled by the button's refresh;
// if it starts a shot, no search runs under the rolling balls.
class PendingShotTest : public SchermTest {
protected:
    void postTipClick() {
        s.post(canvas::InputEvent::press(canvas::Button::Left, 227, 40, &paneel));
        s.post(canvas::InputEvent::release(canvas::Button::Left, 227, 40, &paneel));
    }
    void expectShotUndisturbed() {
        EXPECT_TRUE(s.spel.rolt());
        EXPECT_EQ(paneel.background(), canvas::Colour::red());
        EXPECT_EQ(aantalTipStippen(), 0);
        EXPECT_EQ(s.paneel.doel, 0);
        EXPECT_TRUE(s.spel.rek.geluid);
        speelUit();
        EXPECT_NEAR(s.spel.rek.wx, 70.52046635465268, 1e-9);  // as the same shot left alone
        EXPECT_EQ(s.spel.telling.beurten, 1);
    }
};

TEST_F(PendingShotTest, Effect) {
    postTipClick();
    s.advies.effect_knop({573, 11});
    expectShotUndisturbed();
}

TEST_F(PendingShotTest, Hint) {
    postTipClick();
    s.advies.hint_knop({503, 49});
    EXPECT_FALSE(s.adviesStaat.hint12);
    expectShotUndisturbed();
}

TEST_F(PendingShotTest, BestAim) {
    postTipClick();
    s.advies.hint_knop2({573, 30});
    EXPECT_FALSE(s.adviesStaat.hint2);
    expectShotUndisturbed();
}

}  // namespace
