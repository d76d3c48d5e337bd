// The preview (key P): the track of the shot that a press would play now, under the pointer on
// the cue-ball picture, on a tip-map dot, or after the Hint's first press. It is exactly the
// shot the press then plays, follows the pointer, never shows under a rolling shot or inside a
// search, and never touches the game's state.
#include <tuple>

#include "training_fixture.h"

namespace {

// What a track drawing shows, whatever its style: the paths, the centres of the rings, and
// each number with its place.
struct Getekend {
    std::vector<std::vector<double>> paden;
    std::vector<std::pair<double, double>> ringen;
    std::vector<std::tuple<std::string, double, double>> cijfers;
    friend bool operator==(const Getekend&, const Getekend&) = default;
};

Getekend tekening(const canvas::Canvas& c, const SpoorTekening& t) {
    Getekend g;
    for (int bal = 0; bal < 3; ++bal) g.paden.push_back(c.coords(t.pad(bal)));
    for (canvas::Handle h : t.items()) {
        const canvas::Shape& vorm = c.find(h)->shape;
        if (const auto* o = std::get_if<canvas::Oval>(&vorm)) {
            g.ringen.push_back({(o->box.x0 + o->box.x1) / 2, (o->box.y0 + o->box.y1) / 2});
        }
        if (const auto* tekst = std::get_if<canvas::Text>(&vorm)) {
            g.cijfers.push_back({tekst->text, tekst->x, tekst->y});
        }
    }
    return g;
}

// Every number of the model that a shot reads or leaves (the simulation's, the undo's and the
// drag's), and the clicks it made.
std::vector<double> toestand(const spel::Spel& spel) {
    const Rekenen& r = spel.rek;
    return {r.wx,
            r.wy,
            r.wvx,
            r.wvy,
            r.wvrx,
            r.wvry,
            r.wfx,
            r.wfy,
            r.rx,
            r.ry,
            r.rvx,
            r.rvy,
            r.rvrx,
            r.rvry,
            r.rfx,
            r.rfy,
            r.gx,
            r.gy,
            r.gvx,
            r.gvy,
            r.gvrx,
            r.gvry,
            r.gfx,
            r.gfy,
            r.hr,
            r.starthoek,
            r.u,
            r.v,
            spel.sleep.eind.x,
            spel.sleep.eind.y,
            spel.sleep.wg,
            spel.sleep.wr,
            r.wxt,
            r.wyt,
            r.rxt,
            r.ryt,
            r.gxt,
            r.gyt,
            spel.ongedaan.richtpunt,
            1.0 * (spel.ongedaan.doel == biljart::Bal::rood),
            1.0 * r.eerstepad,
            1.0 * r.raaktband,
            1.0 * r.raaktrood,
            1.0 * r.raaktgeel,
            1.0 * r.llk,
            1.0 * r.roodraaktgeel,
            1.0 * r.driebander,
            1.0 * r.geluid,
            static_cast<double>(r.klikken().size())};
}

struct Punt {
    const char* name;
    Rekenen::Startvector pos;
    bool opRood;
    double aim, speed;
    Paar tip;  // from the cue ball's centre
};

void PrintTo(const Punt& p, std::ostream* os) { *os << p.name; }

class PreviewTest : public TrainingViewTest {
protected:
    void SetUp() override {
        s.dispatchKey("p");
        s.dispatchKey("t");
    }
    void zweef(double x, double y) { s.dispatchMotion(paneel, x, y); }
    void zweefOpTip(Paar tip) {
        const Paar c = halfwitMidden();
        zweef(c.x + tip.x, c.y + tip.y);
    }
};

class PreviewPointTest : public PreviewTest, public testing::WithParamInterface<Punt> {};

TEST_P(PreviewPointTest, IsTheShotThatAPressThereThenPlays) {
    const Punt& p = GetParam();
    zetOp(p.pos, p.opRood, p.aim, p.speed);
    zweefOpTip(p.tip);
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    const auto getoond = tekening(tafel, voorbeeld.tekening);
    const std::vector<canvas::Handle> items = voorbeeld.tekening.items();
    const Paar c = halfwitMidden();
    s.dispatchPress(paneel, Button::Left, c.x + p.tip.x, c.y + p.tip.y);
    ASSERT_TRUE(s.spel.rolt());
    EXPECT_FALSE(voorbeeld.tekening.getoond());  // a shot starts: the preview goes
    for (canvas::Handle h : items) EXPECT_FALSE(tafel.exists(h));
    s.dispatchRelease(paneel, Button::Left, c.x + p.tip.x, c.y + p.tip.y);
    speelUit();
    EXPECT_EQ(tekening(tafel, sporen.tekening), getoond);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PreviewPointTest,
    testing::Values(Punt{"centreFromTheStart", testpos_start(), true, 46.5, 1.0, {0, 0}},
                    Punt{"spinAndPoint", kDriebander, true, 11, 1.0, {9, -7}},
                    Punt{"yellowAsTarget", kCarambole, false, 30, 0.6, {-12, 8}},
                    Punt{"nearTheCircleEdge", testpos_start(), true, 60, 0.8, {20, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, FollowsThePointerAndGoesWhenItLeavesTheCircle) {
    zweefOpTip({0, 0});
    const auto midden = paden(voorbeeld.tekening);
    zweefOpTip({10, -14});
    const auto ernaast = paden(voorbeeld.tekening);
    EXPECT_NE(ernaast, midden);
    zweefOpTip({21, 21});  // 882 px² from the centre: a press there plays nothing
    EXPECT_FALSE(voorbeeld.tekening.getoond());
    EXPECT_EQ(aantal<canvas::Polyline>(), 0);
    zweefOpTip({0, 0});
    EXPECT_EQ(paden(voorbeeld.tekening), midden);
    s.dispatch(canvas::InputEvent::leave());  // out of the window
    EXPECT_FALSE(voorbeeld.tekening.getoond());
    zweefOpTip({10, -14});
    EXPECT_EQ(paden(voorbeeld.tekening), ernaast);
    s.dispatchMotion(tafel, 300, 200);  // onto the table
    EXPECT_FALSE(voorbeeld.tekening.getoond());
    zweefOpTip({10, -14});
    s.dispatchKey("p");  // off
    EXPECT_FALSE(voorbeeld.tekening.getoond());
    EXPECT_EQ(aantal<canvas::Polyline>(), 0);
}

TEST_F(PreviewTest, FollowsTheAimSpeedAndBallsUnderAPointerAtRest) {
    zweefOpTip({0, 0});
    const auto eerst = paden(voorbeeld.tekening);
    s.dispatchWheel(tafel, -120);  // slower
    EXPECT_NE(paden(voorbeeld.tekening), eerst);
    s.dispatchWheel(tafel, 120);
    EXPECT_EQ(paden(voorbeeld.tekening), eerst);
    sleepRechts(s.spel.rek.gx, s.spel.rek.gy, {{300, 330}});
    EXPECT_NE(paden(voorbeeld.tekening), eerst);
}

TEST_F(PreviewTest, NeverUnderARollingShot) {
    tipKlik();
    ASSERT_TRUE(s.spel.rolt());
    for (int i = 0; i < 50; ++i) {
        zweefOpTip({static_cast<double>(i % 7), -4});
        s.advance(20);
        ASSERT_FALSE(voorbeeld.tekening.getoond());
    }
    speelUit();
    EXPECT_TRUE(voorbeeld.tekening.getoond());  // the pointer rests on the cue ball: the next shot
}

TEST_F(PreviewTest, NeverInsideASearchAndAfterTheHintsFirstPressItsFoundShot) {
    std::vector<int> binnen;  // previews seen while the search holds the window
    s.bindKey("0", [&](const canvas::KeyEvent&) {
        binnen.push_back(s.zoeken.zoekend > 0 ? static_cast<int>(voorbeeld.tekening.items().size())
                                              : -1);
    });
    const Paar c = halfwitMidden();
    s.post(canvas::InputEvent::motion(c.x, c.y, &paneel));
    s.post(canvas::InputEvent::keyPress("0"));
    // The Hint as the demo presses it, from a timer with no button held: its search handles
    // the waiting input first.
    s.after(0, [this] { s.advies.hint_knop({0, 0}); });
    s.advance(0);
    EXPECT_EQ(binnen, std::vector<int>{0});
    ASSERT_TRUE(s.adviesStaat.hint12);
    // Over the cue ball the pointer's shot; away from it the found one.
    EXPECT_TRUE(voorbeeld.tekening.getoond());
    s.dispatchMotion(paneel, 700, 70);
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    const auto gevonden = tekening(tafel, voorbeeld.tekening);
    klikPaneel(503, 49);  // the found shot played
    speelUit();
    EXPECT_EQ(tekening(tafel, sporen.tekening), gevonden);
}

TEST_F(PreviewTest, OnATipMapDotIsThatDotsShot) {
    zetOp(kCarambole, true, 11, 0.49);
    klikPaneel(573, 11);  // Effect
    const Paar c = halfwitMidden();
    const Paar stip{c.x - 12, c.y + 8};
    ASSERT_NE(paneel.topmostAt(stip.x, stip.y), s.paneel.halfwit);  // a dot lies there
    zweef(stip.x, stip.y);
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    const auto getoond = tekening(tafel, voorbeeld.tekening);
    s.dispatchPress(paneel, Button::Left, stip.x, stip.y);
    s.dispatchRelease(paneel, Button::Left, stip.x, stip.y);
    speelUit();
    EXPECT_EQ(tekening(tafel, sporen.tekening), getoond);
}

TEST_F(PreviewTest, NeverTouchesTheGamesState) {
    s.dispatchKey("p");  // off while the state to keep is taken
    zetOp(kDriebander, true, 11, 1.0);
    klikPaneel(503, 49);  // a Hint found: its shot is previewed too
    const std::vector<double> voor = toestand(s.spel);
    s.dispatchKey("p");
    const int tellers =
        s.spel.telling.caramboles + s.spel.telling.driebanders + s.spel.telling.beurten;
    const Paar c = halfwitMidden();
    int getoond = 0;
    for (int dy = -24; dy <= 24; dy += 3) {
        for (int dx = -24; dx <= 24; dx += 3) {
            zweef(c.x + dx, c.y + dy);
            getoond += voorbeeld.tekening.getoond();
        }
    }
    s.dispatchKey("p");
    EXPECT_GT(getoond, 200);
    EXPECT_EQ(toestand(s.spel), voor);
    EXPECT_EQ(s.spel.telling.caramboles + s.spel.telling.driebanders + s.spel.telling.beurten,
              tellers);
    EXPECT_TRUE(s.adviesStaat.hint12);
    EXPECT_EQ(s.pendingTimers(), 0u);
}

}  // namespace

namespace {

// A press ends hovering: after the shot a press and release on the cue-ball picture played, no
// preview shows until the pointer moves again.
TEST_F(PreviewTest, APressAndReleaseOnTheCueBallEndHovering) {
    zweefOpTip({0, 0});
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    const Paar c = halfwitMidden();
    s.dispatchPress(paneel, Button::Left, c.x, c.y);
    s.dispatchRelease(paneel, Button::Left, c.x, c.y);
    speelUit();
    EXPECT_FALSE(voorbeeld.tekening.getoond());
    zweefOpTip({0, 0});
    EXPECT_TRUE(voorbeeld.tekening.getoond());
}

}  // namespace
