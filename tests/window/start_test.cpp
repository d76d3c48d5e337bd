/*
 * Checks the window as it stands once built, then the first things a player can do to it without
 * shooting: drag balls with the right button, click a target ball, and have the table items
 * rebuilt. The fixture supplies the window, its two canvases and the helpers that click, drag and
 * read items back. GoogleTest builds a new fixture object for each test, so no test relies on what
 * another left behind. Most tests compare the game's numbers with the drawn items, so a change to
 * one without the other shows up here.
 */
#include <cmath>

#include "scherm_fixture.h"

namespace {

using StartTest = SchermTest;

TEST_F(StartTest, WindowAndCanvases) {
    EXPECT_EQ(s.title(), "created by Tobrenzel");
    EXPECT_EQ(s.width(), 766);
    EXPECT_EQ(s.height(), 501);
    EXPECT_FALSE(s.resizable());
    EXPECT_EQ(s.placementOf(paneel).y, 0);
    EXPECT_EQ(paneel.height(), 80);
    // The table canvas begins where the panel ends, and the two fill the window: 80 + 421 = 501.
    EXPECT_EQ(s.placementOf(tafel).y, 80);
    EXPECT_EQ(tafel.height(), 421);
    EXPECT_EQ(paneel.background(), canvas::Colour::blue());
    EXPECT_EQ(tafel.background(), canvas::Colour::blue());
}

TEST_F(StartTest, FieldsAtTheStart) {
    EXPECT_EQ(s.paneel.doel, 0);
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_FALSE(s.advies.start);
    EXPECT_FALSE(s.advies.odd);
    EXPECT_EQ(s.adviesStaat.effectindeweg, 0);
    // Handle 0 stands for no item, so none of these has been drawn yet.
    for (canvas::Handle h : s.paneel.ba) EXPECT_EQ(h, 0);
    EXPECT_TRUE(s.schot.eenmaal);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_EQ(s.spel.richten().vaart, 1);
    EXPECT_EQ(s.richten.p(), 46.5);
    EXPECT_FALSE(s.spel.rolt());
    // The first shot snapshot: the start position, aim 46.5, red.
    EXPECT_EQ(s.spel.rek.wxt, 208.7);
    EXPECT_EQ(s.spel.ongedaan.richtpunt, 46.5);
    EXPECT_TRUE((s.spel.ongedaan.doel == biljart::Bal::rood));
}

TEST_F(StartTest, TableItemsInTheirOrderAndPlaces) {
    const auto& items = tafel.items();
    // The checks below index items[0] to items[5], so a shorter list must end the test here
    // instead of reading past its end.
    ASSERT_GE(items.size(), 14u);
    EXPECT_TRUE(std::holds_alternative<canvas::Picture>(items[0].shape));  // the table, below all
    EXPECT_EQ(midden(tafel, items[0].handle).x, 383);
    EXPECT_EQ(midden(tafel, items[0].handle).y, 211);
    // Five spot marks, 1 px boxes at the start places and two more spots.
    const double spots[5][2] = {
        {208.7, 208.7}, {208.7, 254.7}, {550.1, 208.7}, {208.7, 162.7}, {379.4, 208.7}};
    // The table picture takes index 0, so spot i is item 1 + i, in the order of the array above.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(
            tafel.coords(items[1 + i].handle),
            (std::vector<double>{spots[i][0], spots[i][1], spots[i][0] + 1, spots[i][1] + 1}));
    }
    struct Bal {
        canvas::Handle schaduw, bal;
        double x, y;
    };
    const Bal ballen[] = {{s.tafel.witschaduw, s.tafel.wit, 208.7, 254.7},
                          {s.tafel.geelschaduw, s.tafel.geel, 208.7, 208.7},
                          {s.tafel.roodschaduw, s.tafel.rood, 550.1, 208.7}};
    for (const Bal& b : ballen) {
        EXPECT_EQ(midden(tafel, b.bal).x, b.x);
        EXPECT_EQ(midden(tafel, b.bal).y, b.y);
        EXPECT_EQ(midden(tafel, b.schaduw).x, b.x + 4);
        EXPECT_EQ(midden(tafel, b.schaduw).y, b.y + 4);
        // Handles grow with creation, and a later item lies higher, so comparing handles compares
        // stacking.
        EXPECT_LT(b.schaduw, b.bal);  // every shadow lies under every ball
    }
    // The loop compares a ball only with its own shadow. This compares across pairs: yellow's
    // shadow must exist before the white ball is made.
    EXPECT_LT(s.tafel.geelschaduw, s.tafel.wit);
}

// The expected centre follows from a full hit. White to red is (341.4, -46), about 344.49 long;
// stepping back 18, two ball radii, from red (550.1, 208.7) takes off (17.84, -2.40) and gives
// (532.26, 211.10). The aim line must run from white's centre to that same point.
TEST_F(StartTest, GhostCircleAndAimLineOnRed) {
    const canvas::Handle circle = s.tafel.rond.handle();
    ASSERT_NE(circle, 0);
    const auto box = tafel.coords(circle);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR((box[0] + box[2]) / 2, 532.26, 0.01);
    EXPECT_NEAR((box[1] + box[3]) / 2, 211.10, 0.01);
    EXPECT_NEAR(box[2] - box[0], 18, 1e-9);
    const auto line = tafel.coords(s.tafel.lijn);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0], 208.7);
    EXPECT_EQ(line[1], 254.7);
    EXPECT_NEAR(line[2], 532.26, 0.01);
    // The placeholders are gone: only table, 5 spots, 3 shadows, 3 balls, circle and line.
    EXPECT_EQ(tafel.itemCount(), 14u);
}

TEST_F(StartTest, PanelLayout) {
    struct Plaats {
        canvas::Handle item;
        double x, y;
    };
    // Both ball halves share the centre (227, 40), which fits the full hit that the opening aim
    // gives.
    const Plaats plaatsen[] = {{s.paneel.knop_Demo, 503, 68},   {s.paneel.knop_Reset, 503, 30},
                               {s.paneel.knop_Hint, 503, 49},   {s.paneel.knop_Hint2, 573, 30},
                               {s.paneel.knop_H, 503, 11},      {s.paneel.knop_Effect, 573, 11},
                               {s.paneel.halfrood, 227, 40},    {s.paneel.halfwit, 227, 40},
                               {s.paneel.puntbal, 47, 27},      {s.paneel.canvas_bal, 95, 50},
                               {s.tellers.caramboles, 400, 15}, {s.tellers.driebanders, 400, 37},
                               {s.tellers.beurten, 400, 59}};
    for (const Plaats& p : plaatsen) {
        EXPECT_EQ(midden(paneel, p.item).x, p.x) << p.item;
        EXPECT_EQ(midden(paneel, p.item).y, p.y) << p.item;
    }
    EXPECT_EQ(paneel.coords(s.paneel.roodvk), (std::vector<double>{75, 55.5, 80, 70.5}));
    EXPECT_EQ(paneel.coords(s.paneel.cirkeltje), (std::vector<double>{25, 5, 68, 48}));
    // This box and the circle's above have the same centre, (46.5, 26.5), so the dot starts in the
    // middle.
    EXPECT_EQ(paneel.coords(s.paneel.puntje), (std::vector<double>{42, 22, 51, 31}));
    EXPECT_EQ(tekst(s.tellers.caramboles), "Caramboles: 0");
    EXPECT_EQ(tekst(s.tellers.driebanders), "Driebanders: 0");
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 0");
    EXPECT_TRUE(roodDoel());
    EXPECT_EQ(beeld(paneel, s.paneel.knop_Demo), s.beelden.demo);
    EXPECT_EQ(beeld(paneel, s.paneel.knop_Hint2), s.beelden.hint);
    // Creation order: the cue-ball picture lies over the object-ball half, the aim dot on top.
    EXPECT_LT(s.paneel.halfrood, s.paneel.halfwit);
    EXPECT_LT(s.paneel.cirkeltje, s.paneel.puntje);
    const auto* text = std::get_if<canvas::Text>(&paneel.find(s.tellers.beurten)->shape);
    EXPECT_EQ(text->style.font.family, "Serif");
    EXPECT_EQ(text->style.font.size, 8);
    EXPECT_EQ(text->style.font.weight, canvas::Weight::Bold);
    EXPECT_EQ(text->style.colour, canvas::Colour::white());
}

// One case for the placement test: where red is dropped and whether the game should take it. The
// name also becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct Plaatsing {
    const char* name;
    double x, y;
    bool aanvaard;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failure would show the struct's raw bytes.
void PrintTo(const Plaatsing& p, std::ostream* os) { *os << p.name; }

class PlaceTest : public SchermTest, public testing::WithParamInterface<Plaatsing> {};

// Drops red on one point per case and expects either exactly that point or the old place, never a
// clamped one. The cases pin each limit from both sides: x = 47 is refused and 48 taken, 718 taken
// and 719 refused, y = 375 taken and 376 refused. Near yellow, a distance of exactly 18 is
// refused, while just over sqrt(325), about 18.03, is taken; the extra 1e-9 keeps rounding from
// deciding that case.
TEST_P(PlaceTest, LimitsAreStrict) {
    const Plaatsing& c = GetParam();
    // Copied before the drag, which overwrites these fields when the drop is accepted.
    const double oudX = s.spel.rek.rx, oudY = s.spel.rek.ry;
    sleepRechts(oudX, oudY, {{c.x, c.y}});
    EXPECT_EQ(s.spel.rek.rx, c.aanvaard ? c.x : oudX);
    EXPECT_EQ(s.spel.rek.ry, c.aanvaard ? c.y : oudY);
    // The game's own numbers must match exactly above, but the drawn centre may differ by a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(midden(tafel, s.tafel.rood).x, s.spel.rek.rx);
    EXPECT_DOUBLE_EQ(midden(tafel, s.tafel.roodschaduw).y, s.spel.rek.ry + 4);
    // An accepted placement takes the ghost circle and the aim line away.
    EXPECT_EQ(tafel.exists(s.tafel.lijn), !c.aanvaard);
    EXPECT_EQ(tafel.exists(s.tafel.rond.handle()), !c.aanvaard);
}

// Red is dragged; white stands at (208.7, 254.7), yellow at (208.7, 208.7).
INSTANTIATE_TEST_SUITE_P(
    Red, PlaceTest,
    testing::Values(Plaatsing{"leftLine", 47, 300, false}, Plaatsing{"leftInside", 48, 300, true},
                    Plaatsing{"rightLine", 719, 300, false},
                    Plaatsing{"rightInside", 718, 300, true}, Plaatsing{"topLine", 400, 47, false},
                    Plaatsing{"bottomBeyondLine", 400, 375, true},
                    Plaatsing{"bottom", 400, 376, false},
                    // 18 from the yellow centre exactly (squared 324), then 325.
                    Plaatsing{"touchingYellow", 226.7, 208.7, false},
                    Plaatsing{"justClearOfYellow", 208.7 + std::sqrt(325.0) + 1e-9, 208.7, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTest, RefusedPlacementKeepsTheLastAcceptedPlace) {
    // Pressed off the aim line, which runs from the white centre towards red.
    sleepRechts(205, 258, {{300, 300}, {20, 20}, {10, 300}, {310, 310}});
    // A refused point doesn't end the drag: (20, 20) and (10, 300) are passed over and (310, 310)
    // still counts. The ball's centre goes to the pointer itself, although the press was a few
    // pixels off centre.
    EXPECT_EQ(s.spel.rek.wx, 310);
    EXPECT_EQ(s.spel.rek.wy, 310);
    // This drag ends on a refused point, so the ball must stay at the accepted one before it.
    sleepRechts(310, 310, {{320, 320}, {900, 900}});
    EXPECT_EQ(s.spel.rek.wx, 320);
    EXPECT_DOUBLE_EQ(midden(tafel, s.tafel.witschaduw).x, 324);
    // Placement takes no snapshot and touches no count.
    EXPECT_EQ(s.spel.rek.wxt, 208.7);
    EXPECT_EQ(s.spel.telling.beurten, 0);
}

TEST_F(StartTest, TargetClicksOnTheTable) {
    const canvas::Handle before = s.tafel.rond.handle();
    klikTafel(550.1, 208.7);  // red is already the target: nothing changes
    EXPECT_TRUE(roodIsDoel(s.spel));
    // The same handle shows that the circle wasn't drawn anew.
    EXPECT_EQ(s.tafel.rond.handle(), before);
    klikTafel(208.7, 208.7);  // yellow
    EXPECT_FALSE(roodIsDoel(s.spel));
    EXPECT_TRUE(geelDoel());
    const auto box = tafel.coords(s.tafel.rond.handle());
    EXPECT_NEAR((box[0] + box[2]) / 2, 208.7, 1e-6);  // ghost point before the yellow ball
    // Yellow stands straight above white, so the ghost point lies 18 below yellow's centre: 208.7
    // + 18 = 226.7.
    EXPECT_NEAR((box[1] + box[3]) / 2, 226.7, 1e-6);
    klikTafel(208.7, 208.7);  // yellow again: no change
    EXPECT_FALSE(roodIsDoel(s.spel));
    klikTafel(550.1, 208.7);
    EXPECT_TRUE(roodIsDoel(s.spel));
    EXPECT_TRUE(roodDoel());
}

// Calls the rebuild directly, with no shot played, so the balls keep their places while their
// items get new handles. Code that holds on to an old ball handle would point at a deleted item,
// and clicks and drags must work on the new ones.
TEST_F(StartTest, UpdateTafelRecreatesBallsAboveTheAimAndReattaches) {
    // Kept by value, since the rebuild replaces the handle in the field.
    const canvas::Handle oudWit = s.tafel.wit;
    s.schot.update_tafel();
    EXPECT_NE(s.tafel.wit, oudWit);
    EXPECT_FALSE(tafel.exists(oudWit));
    // A higher handle than the circle and the line means that the new balls and shadows are drawn
    // over the aim.
    EXPECT_GT(s.tafel.wit, s.tafel.rond.handle());
    EXPECT_GT(s.tafel.witschaduw, s.tafel.lijn);
    EXPECT_LT(s.tafel.geelschaduw, s.tafel.wit);
    EXPECT_EQ(s.spel.telling.beurten, 1);  // the scoring step counts the untouched shot as a turn
    klikTafel(208.7, 208.7);               // the new yellow picture answers
    EXPECT_FALSE(roodIsDoel(s.spel));
    sleepRechts(205, 258, {{300, 300}});  // and so does the new white one
    EXPECT_EQ(s.spel.rek.wx, 300);
}

}  // namespace
