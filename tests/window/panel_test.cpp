#include <functional>

#include "item_dump.h"
#include "scherm_fixture.h"

namespace {

using PanelTest = SchermTest;

TEST_F(PanelTest, WheelStepsTheSpeedWithinItsLimits) {
    s.dispatchWheel(tafel, -120);
    EXPECT_NEAR(s.spel.richten().vaart, 0.977, 1e-12);
    EXPECT_NEAR(paneel.coords(s.paneel.roodvk)[0], 73.07134, 1e-9);
    for (int i = 1; i < 34; ++i) s.dispatchWheel(tafel, -120);
    EXPECT_NEAR(s.spel.richten().vaart, 0.218, 1e-9);
    s.dispatchWheel(tafel, -120);  // a 35th notch: 0.218 is not above 0.22
    EXPECT_NEAR(s.spel.richten().vaart, 0.218, 1e-9);
    for (int i = 0; i < 34; ++i) s.dispatchWheel(tafel, 120);
    EXPECT_EQ(s.spel.richten().vaart, 1.0);
    const auto marker = paneel.coords(s.paneel.roodvk);
    EXPECT_NEAR(marker[0], 1.0 * 83.42 - 8.43, 1e-9);
    EXPECT_EQ(marker[3], 70.5);
    s.dispatchWheel(tafel, 120);
    EXPECT_EQ(s.spel.richten().vaart, 1.0);
    s.dispatchWheel(tafel, 240);    // other deltas do nothing
    s.dispatchWheel(paneel, -120);  // nor does the wheel over the panel
    EXPECT_EQ(s.spel.richten().vaart, 1.0);
    // Buttons 4 and 5 are the same notches on some platforms.
    s.richten.mouse_wheel({0, 0, 0, 5});
    EXPECT_NEAR(s.spel.richten().vaart, 0.977, 1e-12);
    s.richten.mouse_wheel({0, 0, 0, 4});
    EXPECT_NEAR(s.spel.richten().vaart, 1.0, 1e-12);
}

TEST_F(PanelTest, SliderPressInsideTheTrackBandOnly) {
    struct Case {
        double x, y;
        double aim;
    };
    const Case cases[] = {{80, 22, 46.5}, {80, 32, 46.5}, {80, 23, 80}, {20, 31, 20}, {88, 27, 88}};
    for (const Case& c : cases) {
        s.richten.aanwijzen({46.5, 25});
        klikPaneel(c.x, c.y);
        EXPECT_EQ(s.richten.p(), c.aim) << c.x << "," << c.y;
    }
}

// The circle around the aim dot moves with it; its rim crosses the slider about half a ball
// either side of the aim, just where a player clicks for a cut. A click there aims as any other,
// before and after a shot.
TEST_F(PanelTest, ASliderClickOnTheCirclesRimAims) {
    constexpr double kNaast[] = {-22.5, -21.5, -20.5, 20.5, 21.5, 22.5};  // px from the aim
    for (const bool naSchot : {false, true}) {
        if (naSchot) {
            klikPaneel(halfwitMidden().x, halfwitMidden().y);
            ASSERT_TRUE(s.spel.rolt());
            speelUit();
        }
        for (const double naast : kNaast) {
            s.richten.aanwijzen({46.5, 25});
            klikPaneel(46.5 + naast, 27);
            EXPECT_EQ(s.richten.p(), 46.5 + naast) << naast << (naSchot ? " after a shot" : "");
        }
    }
}

TEST_F(PanelTest, AimDotDragLimits) {
    s.dispatchPress(paneel, Button::Left, 46, 26);
    EXPECT_EQ(s.richten.p(), 46.5);  // a press alone moves nothing
    struct Step {
        double x, aim;
    };
    const Step steps[] = {{6, 6}, {5, 6}, {87, 87}, {88, 87}, {30, 30}};
    for (const Step& st : steps) {
        s.dispatchMotion(paneel, st.x, 26);
        EXPECT_EQ(s.richten.p(), st.aim) << st.x;
    }
    s.dispatchRelease(paneel, Button::Left, 30, 26);
}

TEST_F(PanelTest, ThicknessPictureFollowsTheAim) {
    s.richten.aanwijzen({87, 25});
    EXPECT_NEAR(midden(paneel, s.paneel.halfwit).x, 284.51, 1e-9);
    EXPECT_NEAR(midden(paneel, s.paneel.halfrood).x, 169.49, 1e-9);
    EXPECT_NEAR(midden(paneel, s.paneel.cirkeltje).x, 87, 1e-9);
    const auto box = tafel.coords(s.tafel.rond.handle());
    Rekenen aimed(testpos_start());
    const auto expected = aimed.plek(87, true);
    EXPECT_EQ(box, (std::vector<double>(expected.begin(), expected.end())));
}

TEST_F(PanelTest, PushingTheCueBallPictureMovesItAwayFromThePointer) {
    Paar c = halfwitMidden();
    s.dispatchPress(paneel, Button::Left, c.x + 40, 40);  // outer part: outside the click circle
    EXPECT_FALSE(s.spel.rolt());
    double vorige = s.richten.p();
    for (int i = 0; i < 5; ++i) {
        s.dispatchMotion(paneel, c.x + 40, 40);
        EXPECT_LT(s.richten.p(), vorige);
        EXPECT_LT(halfwitMidden().x, c.x);
        vorige = s.richten.p();
    }
    s.dispatchRelease(paneel, Button::Left, c.x + 40, 40);
    c = halfwitMidden();
    s.dispatchPress(paneel, Button::Left, c.x - 40, 40);
    vorige = s.richten.p();
    s.dispatchMotion(paneel, c.x - 40, 40);
    EXPECT_GT(s.richten.p(), vorige);
    EXPECT_GT(halfwitMidden().x, c.x);
    s.dispatchRelease(paneel, Button::Left, c.x - 40, 40);
}

TEST_F(PanelTest, SelectorIconSwitchesTheTargetBackAndForth) {
    klikPaneel(95, 50);
    EXPECT_FALSE(roodIsDoel(s.spel));
    EXPECT_TRUE(geelDoel());
    const auto box = tafel.coords(s.tafel.rond.handle());
    EXPECT_NEAR((box[1] + box[3]) / 2, 226.7, 1e-6);
    klikPaneel(95, 50);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
}

// White and yellow each strike in turn in a match: the panel shows the striker's close-up with
// the cue-tip target, and the object balls, white among them when yellow strikes, as the object
// ball changes by the panel, by the model choosing a cue ball, and by a reset.
TEST_F(PanelTest, PicturesShowTheBallsInTheirRoles) {
    using biljart::Bal;
    struct Stap {
        const char* wat;
        std::function<void()> doe;
        Bal stootbal, doel;
        const char *stoot, *object, *schuif, *ander;  // halfwit, halfrood, puntbal, canvas_bal
    };
    const auto stootbal = [this](Bal b) { return [this, b] { s.spel.kiesStootbal(b); }; };
    const auto kiesAnder = [this] { klikPaneel(95, 50); };
    const Stap stappen[] = {
        {"start", [] {}, Bal::wit, Bal::rood, "halvewitte", "halverode", "grrood", "balgeel"},
        {"yellow strikes", stootbal(Bal::geel), Bal::geel, Bal::rood, "halvegelestoot", "halverode",
         "grrood", "balwit"},
        {"aim at white", kiesAnder, Bal::geel, Bal::wit, "halvegelestoot", "halvewittedoel",
         "grwit", "balrood"},
        {"aim at red again", kiesAnder, Bal::geel, Bal::rood, "halvegelestoot", "halverode",
         "grrood", "balwit"},
        {"aim at white again", kiesAnder, Bal::geel, Bal::wit, "halvegelestoot", "halvewittedoel",
         "grwit", "balrood"},
        // White, the object ball, strikes: yellow takes its place as the object ball.
        {"white strikes", stootbal(Bal::wit), Bal::wit, Bal::geel, "halvewitte", "halvegele",
         "grgeel", "balrood"},
        {"yellow strikes at white", stootbal(Bal::geel), Bal::geel, Bal::wit, "halvegelestoot",
         "halvewittedoel", "grwit", "balrood"},
        {"reset keeps the cue ball", [this] { klikPaneel(503, 30); }, Bal::geel, Bal::rood,
         "halvegelestoot", "halverode", "grrood", "balwit"},
        {"white strikes at red", stootbal(Bal::wit), Bal::wit, Bal::rood, "halvewitte", "halverode",
         "grrood", "balgeel"},
    };
    const auto naam = [this](canvas::Handle h) { return itemdump::beeldNaam(s, beeld(paneel, h)); };
    for (const Stap& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        stap.doe();
        ASSERT_EQ(s.spel.stootbal(), stap.stootbal);
        ASSERT_EQ(s.spel.richten().doel, stap.doel);
        EXPECT_EQ(naam(s.paneel.halfwit), stap.stoot);
        EXPECT_EQ(naam(s.paneel.halfrood), stap.object);
        EXPECT_EQ(naam(s.paneel.puntbal), stap.schuif);
        EXPECT_EQ(naam(s.paneel.canvas_bal), stap.ander);
        // The aim line starts at the cue ball.
        const auto lijn = tafel.coords(s.tafel.lijn);
        ASSERT_EQ(lijn.size(), 4u);
        const biljart::Punt stoot = s.spel.bal(stap.stootbal);
        EXPECT_EQ(lijn[0], stoot.x);
        EXPECT_EQ(lijn[1], stoot.y);
    }
}

TEST_F(PanelTest, PanelPressCounter) {
    klikPaneel(700, 70);  // empty panel
    EXPECT_EQ(s.adviesStaat.effectindeweg, 1);
    s.schot.update_tafel();
    klikPaneel(227, 40);  // a tip click on the picture itself
    EXPECT_EQ(s.adviesStaat.effectindeweg, 1);
}

class UndoResetTest : public SchermTest {
protected:
    void carom() {
        zetOp(kCarambole, true, 11, 0.01 * 49);
        const Paar c = halfwitMidden();
        klikPaneel(c.x, c.y);
        speelUit();
    }
};

TEST_F(UndoResetTest, UndoAfterACaromKeepsTheCounts) {
    carom();
    ASSERT_EQ(s.spel.telling.caramboles, 1);
    s.richten.aanwijzen({60, 25});  // moved after the shot: stays
    klikPaneel(503, 11);
    EXPECT_EQ(s.spel.telling.caramboles, 1);
    EXPECT_EQ(s.spel.telling.beurten, 0);
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 0");
    EXPECT_EQ(s.spel.rek.wx, kCarambole[2]);
    EXPECT_EQ(s.spel.rek.ry, kCarambole[5]);
    EXPECT_EQ(midden(tafel, s.tafel.wit).x, kCarambole[2]);
    EXPECT_EQ(s.richten.p(), 60);
    // The ghost circle shows the snapshot's aim, 11, on red.
    Rekenen aimed(kCarambole);
    const auto expected = aimed.plek(11, true);
    EXPECT_EQ(tafel.coords(s.tafel.rond.handle()),
              (std::vector<double>(expected.begin(), expected.end())));

    const auto items = tafel.itemCount();
    klikPaneel(503, 11);  // a second undo: the same state
    EXPECT_EQ(s.spel.rek.wx, kCarambole[2]);
    EXPECT_EQ(s.spel.telling.caramboles, 1);
    EXPECT_EQ(s.spel.telling.beurten, 0);
    EXPECT_EQ(tafel.itemCount(), items);
    // A drag shot can be played at once.
    s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
    s.dispatchMotion(tafel, 400, 300);
    s.dispatchRelease(tafel, Button::Left, 400, 300);
    EXPECT_TRUE(s.spel.rolt());
    speelUit();
}

TEST_F(UndoResetTest, UndoBeforeAnyShotGoesToTheStart) {
    sleepRechts(205, 258, {{400, 300}});
    klikPaneel(95, 50);  // yellow
    klikPaneel(503, 11);
    EXPECT_EQ(s.spel.rek.wx, 208.7);
    EXPECT_EQ(s.spel.rek.wy, 254.7);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
    EXPECT_EQ(s.spel.telling.beurten, 0);
}

TEST_F(UndoResetTest, ResetAfterAPointAndAMissClearsEveryCount) {
    zetOp(kDriebander, true, 11, 0.01 * 49);
    Paar c = halfwitMidden();
    klikPaneel(c.x, c.y);
    speelUit();
    zetOp(testpos_start(), true, 46.5, 1.0);
    c = halfwitMidden();
    klikPaneel(c.x, c.y);
    speelUit();
    ASSERT_EQ(s.spel.telling.caramboles, 1);
    ASSERT_EQ(s.spel.telling.driebanders, 1);
    ASSERT_EQ(s.spel.telling.beurten, 1);
    klikPaneel(503, 30);
    EXPECT_EQ(s.spel.telling.caramboles, 0);
    EXPECT_EQ(s.spel.telling.driebanders, 0);
    EXPECT_EQ(s.spel.telling.beurten, 0);
    EXPECT_EQ(tekst(s.tellers.caramboles), "Caramboles: 0");
    EXPECT_EQ(tekst(s.tellers.driebanders), "Driebanders: 0");
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 0");
}

TEST_F(UndoResetTest, ResetAfterPlay) {
    carom();
    s.dispatchWheel(tafel, -120);
    klikPaneel(95, 50);
    klikPaneel(503, 30);
    EXPECT_EQ(tekst(s.tellers.caramboles), "Caramboles: 0");
    EXPECT_EQ(tekst(s.tellers.driebanders), "Driebanders: 0");
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 0");
    EXPECT_EQ(s.spel.telling.beurten, 0);
    EXPECT_EQ(paneel.coords(s.paneel.roodvk), (std::vector<double>{75, 55.5, 80, 70.5}));
    EXPECT_EQ(s.spel.richten().vaart, 1);
    EXPECT_EQ(s.richten.p(), 47);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
    EXPECT_EQ(s.spel.rek.wx, 208.7);
    const auto box = tafel.coords(s.tafel.rond.handle());
    EXPECT_NEAR((box[0] + box[2]) / 2, 532.2612, 1e-4);  // full ball at 46.5, not 47
    // An undo right after brings back the positions from before the last shot.
    klikPaneel(503, 11);
    EXPECT_EQ(s.spel.rek.wx, kCarambole[2]);
    EXPECT_EQ(s.spel.telling.beurten, 0);
}

}  // namespace
