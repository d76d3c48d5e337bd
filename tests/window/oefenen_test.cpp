// Training in the window: training mode's figures on the panel (O), the realistic stroke (E),
// and drilling the library's positions (F2): chosen, played, put back, nudged, tallied.
#include <algorithm>
#include <cmath>

#include "advisors/marge.h"
#include "canvas/hit_test.h"
#include "diamant_weergave.h"
#include "echte_stoot.h"
#include "marges.h"
#include "oefenen_fixture.h"
#include "scherm_maten.h"
#include "tekststijl.h"

namespace {

using biljart::Bal;

TEST_F(OefenTest, EveryNewKeyIsOffAtStart) {
    EXPECT_FALSE(sessie.oefenen());
    EXPECT_FALSE(sessie.echteStoot());
    EXPECT_FALSE(s.shown(modus.bord));
    EXPECT_FALSE(s.shown(modus.strook));
    EXPECT_FALSE(s.spel.verstoring);
    EXPECT_FALSE(drills.lijstOpen());
    EXPECT_FALSE(sessie.actief());
    EXPECT_FALSE(s.shown(drills.vlak));
    EXPECT_EQ(fouten.str(), "");  // the library loaded
    EXPECT_GE(sessie.bibliotheek().oefeningen.size(), 30u);
}

TEST_F(OefenTest, TrainingModeShowsTheFiguresOverTheCountersWhichGoOnCounting) {
    s.dispatchKey("o");
    ASSERT_TRUE(s.shown(modus.bord));
    EXPECT_EQ(cijfers(), (std::vector<std::string>{"Punten 0", "Beurten 0", "Moyenne 0,000",
                                                   "Serie 0", "Hoogste serie 0"}));
    // Over the counters: the board covers their texts' middle.
    const auto bord = s.placementOf(modus.bord);
    EXPECT_LT(bord.x, 400);
    EXPECT_GT(bord.x + modus.bord.width(), 400);
    EXPECT_FALSE(s.takesPointer(modus.bord));

    zetOp(kDriebander, true, 11, 0.49);
    tipKlik();
    speelUit();
    EXPECT_EQ(cijfers(), (std::vector<std::string>{"Punten 1", "Beurten 1", "Moyenne 1,000",
                                                   "Serie 1", "Hoogste serie 1"}));
    zetOp(testpos_start(), true, 46.5, 1);
    tipKlik();
    speelUit();
    zetOp(kDriebander, true, 11, 0.49);
    tipKlik();
    speelUit();
    EXPECT_EQ(cijfers(), (std::vector<std::string>{"Punten 2", "Beurten 2", "Moyenne 1,000",
                                                   "Serie 1", "Hoogste serie 1"}));
    klikPaneel(503, 11);  // H: the last point taken back
    EXPECT_EQ(cijfers(), (std::vector<std::string>{"Punten 1", "Beurten 1", "Moyenne 1,000",
                                                   "Serie 0", "Hoogste serie 1"}));
    // The counters underneath counted as ever, and show again as they are with O off.
    EXPECT_EQ(tekst(s.tellers.caramboles), "Caramboles: 2");
    EXPECT_EQ(tekst(s.tellers.driebanders), "Driebanders: 2");
    s.dispatchKey("o");
    EXPECT_FALSE(s.shown(modus.bord));
    EXPECT_EQ(tekst(s.tellers.beurten), "BEURTEN: 1");
    // Off, shots are not counted; on again, the figures are where they were.
    zetOp(kDriebander, true, 11, 0.49);
    tipKlik();
    speelUit();
    s.dispatchKey("o");
    EXPECT_EQ(cijfers()[0], "Punten 1");
    klikPaneel(503, 30);  // Reset: a new session
    EXPECT_EQ(cijfers()[0], "Punten 0");
    EXPECT_EQ(cijfers()[1], "Beurten 0");
}

TEST_F(OefenTest, TheDemosShotsCountNothingAndAHintTheyPlayForThePlayerDoes) {
    s.dispatchKey("o");
    zetBallen(kDriebander);
    klikPaneel(503, 49);  // Hint finds a point here with its first trial
    klikPaneel(503, 49);  // and the player plays it
    speelUit();
    EXPECT_EQ(cijfers()[0], "Punten 1");
    zetBallen(kDriebander);
    klikPaneel(503, 68);  // the demo: a search now, its shot a second later
    s.advance(1000);
    speelUit();
    klikPaneel(503, 68);
    EXPECT_GE(s.spel.telling.driebanders, 2);  // the counters count the demo's point
    EXPECT_EQ(cijfers()[0], "Punten 1");       // training mode does not
}

TEST_F(OefenTest, TheRealisticStrokeStraysThePlayersStrokesFromTheSeed) {
    s.dispatchKey("e");
    EXPECT_TRUE(sessie.oefenen());  // E brings training mode with it
    EXPECT_TRUE(sessie.echteStoot());
    ASSERT_TRUE(s.shown(modus.strook));
    EXPECT_EQ(teksten(modus.strook), (std::vector<std::string>{"Echte stoot: club, zaad 2026"}));
    std::optional<spel::Lancering> lancering;
    s.spel.begonnen.luister([&](const spel::Lancering& l) { lancering = l; });
    zetOp(kDriebander, true, 11, 0.49);
    const biljart::Slag bedoeld{Bal::rood, 11, 0.49, {0, 0}};
    tipKlik();
    ASSERT_TRUE(lancering);
    std::uint64_t k = 0;
    const biljart::Slag verwacht =
        training::strooi(bedoeld, biljart::kClub, 2026, k, Rekenen(kDriebander));
    EXPECT_EQ(std::get<biljart::Slag>(lancering->bedoeld), bedoeld);
    EXPECT_EQ(std::get<biljart::Slag>(lancering->gespeeld), verwacht);
    speelUit();
    EXPECT_EQ(teksten(modus.strook)[1], "Laatste stoot: " + training::beschrijf(bedoeld, verwacht));
    // Shift+M changes the level with M off while the strokes stray.
    s.dispatchKey("m", true);
    EXPECT_EQ(teksten(modus.strook)[0], "Echte stoot: beginner, zaad 2026");
    zetOp(kDriebander, true, 11, 0.49);
    tipKlik();
    k = 1;
    EXPECT_EQ(std::get<biljart::Slag>(lancering->gespeeld),
              training::strooi(bedoeld, biljart::kBeginner, 2026, k, Rekenen(kDriebander)));
    speelUit();
    // E off: exact again, and the line goes.
    s.dispatchKey("e");
    EXPECT_FALSE(s.shown(modus.strook));
    EXPECT_TRUE(sessie.oefenen());
    zetOp(kDriebander, true, 11, 0.49);
    tipKlik();
    EXPECT_EQ(std::get<biljart::Slag>(lancering->gespeeld), bedoeld);
    speelUit();
    // O off takes E with it.
    s.dispatchKey("e");
    s.dispatchKey("o");
    EXPECT_FALSE(sessie.echteStoot());
    EXPECT_FALSE(s.spel.verstoring);
    // A reset starts the next session's seed.
    klikPaneel(503, 30);
    EXPECT_EQ(sessie.zaad(), training::volgendZaad(2026));
    EXPECT_EQ(sessie.volgende(), 0u);
}

TEST_F(OefenTest, ADrillIsChosenFromTheListPlayedAndPutBack) {
    s.dispatchKey("o");
    s.dispatchKey("F2");
    ASSERT_TRUE(drills.lijstOpen());
    ASSERT_TRUE(s.shown(drills.lijst));
    s.dispatchKey("down");
    s.dispatchKey("return");
    EXPECT_FALSE(drills.lijstOpen());
    ASSERT_EQ(sessie.actief(), std::optional<std::size_t>(1));
    const training::Oefening& o = oefening(1);
    EXPECT_EQ(s.spel.stand(), o.stand);
    EXPECT_EQ(s.spel.richten().doel, o.slag.doel);  // the object ball, not the stroke
    EXPECT_EQ(s.richten.p(), biljart::kVolRaak);
    EXPECT_EQ(teksten(drills.vlak), (std::vector<std::string>{o.nl + ": 0/0"}));

    // Hint, robust at club level, shows the game's robust stroke at the drill's object ball (the
    // drill's own stroke was found on the drill search's finer grid); the recommended stroke,
    // set on the panel and pressed, scores.
    s.dispatchKey("m");
    klikPaneel(503, 49);
    Rekenen ref(o.stand);
    const biljart::Slag hint = biljart::robuusteHint(ref, biljart::kVolRaak, o.slag.doel).schot;
    EXPECT_EQ(s.richten.p(), hint.richtpunt);
    EXPECT_EQ(s.spel.richten().vaart, hint.vaart);
    speelSlag(o.slag);
    speelUit();
    EXPECT_EQ(s.spel.telling.driebanders, 1);
    EXPECT_EQ(teksten(drills.vlak), (std::vector<std::string>{o.nl + ": 1/1"}));
    EXPECT_EQ(cijfers()[0], "Punten 1");
    EXPECT_NE(s.spel.stand(), o.stand);
    // A moment later the position is back.
    s.advance(OefenLijst::kTerugMs - 20);
    EXPECT_NE(s.spel.stand(), o.stand);
    s.advance(20);
    EXPECT_EQ(s.spel.stand(), o.stand);
    for (Bal b : biljart::kBallen) {  // the pictures with them
        const auto xy = tafel.coords(s.tafel.bal(b));
        EXPECT_NEAR(xy[0], biljart::punt(o.stand, b).x, 1e-9);
        EXPECT_NEAR(xy[1], biljart::punt(o.stand, b).y, 1e-9);
    }

    // A miss from the panel, put back at once with Backspace; the undo takes it back.
    speelSlag({o.slag.doel, biljart::kVolRaak, 0.22, {0, 0}});  // full and soft: no point
    speelUit();
    EXPECT_EQ(teksten(drills.vlak)[0], o.nl + ": 1/2");
    s.dispatchKey("backspace");
    EXPECT_EQ(s.spel.stand(), o.stand);
    EXPECT_EQ(drills.terugTimer, 0);
    klikPaneel(503, 11);  // H
    EXPECT_EQ(teksten(drills.vlak)[0], o.nl + ": 1/1");
}

TEST_F(OefenTest, TheArrowsGoToTheNextAndPreviousDrillAndAResetEndsTheDrill) {
    s.dispatchKey("right");  // no drill yet: the first
    EXPECT_EQ(sessie.actief(), std::optional<std::size_t>(0));
    s.dispatchKey("right");
    EXPECT_EQ(sessie.actief(), std::optional<std::size_t>(1));
    EXPECT_EQ(s.spel.stand(), oefening(1).stand);
    s.dispatchKey("left");
    s.dispatchKey("left");  // round to the last
    const std::size_t n = sessie.bibliotheek().oefeningen.size();
    EXPECT_EQ(sessie.actief(), std::optional<std::size_t>(n - 1));
    EXPECT_EQ(s.spel.stand(), oefening(n - 1).stand);
    klikPaneel(503, 30);  // Reset
    EXPECT_FALSE(sessie.actief());
    EXPECT_FALSE(s.shown(drills.vlak));
    EXPECT_EQ(s.spel.stand(), biljart::kStartPositie);
    tipKlik();
    speelUit();
    s.advance(OefenLijst::kTerugMs);
    EXPECT_NE(s.spel.stand(), biljart::kStartPositie);  // nothing is put back
}

TEST_F(OefenTest, TheListTakesArrowsAndClicksAndAnyOtherKeyClosesIt) {
    s.dispatchKey("F2");
    s.dispatchKey("right");  // to the second family's first position
    const std::string familie = oefening(drills.keuze).familie;
    EXPECT_NE(familie, oefening(0).familie);
    s.dispatchKey("up");
    EXPECT_EQ(oefening(drills.keuze).familie, oefening(0).familie);
    s.dispatchKey("escape");
    EXPECT_FALSE(drills.lijstOpen());
    EXPECT_FALSE(sessie.actief());
    // A click on a position's line chooses it; a click off the list closes it.
    s.dispatchKey("F2");
    const auto plek = s.placementOf(drills.lijst);
    const std::size_t doel = 5;
    const canvas::Item* regel = nullptr;
    for (const canvas::Item& item : drills.lijst.items()) {
        const auto* t = std::get_if<canvas::Text>(&item.shape);
        if (t && t->text == oefening(doel).nl) regel = &item;
    }
    ASSERT_NE(regel, nullptr);
    const auto& t = std::get<canvas::Text>(regel->shape);
    s.dispatch(canvas::InputEvent::press(Button::Left, plek.x + t.x + 20, plek.y + t.y));
    s.dispatch(canvas::InputEvent::release(Button::Left, plek.x + t.x + 20, plek.y + t.y));
    EXPECT_EQ(sessie.actief(), std::optional<std::size_t>(doel));
    EXPECT_FALSE(drills.lijstOpen());
    s.dispatchKey("F2");
    klikPaneel(503, 11);  // on the panel: closes the list, presses nothing
    EXPECT_FALSE(drills.lijstOpen());
    EXPECT_EQ(s.spel.stand(), oefening(doel).stand);
    s.dispatchKey("F2");
    s.dispatchKey("t");  // any other key closes it and does nothing else
    EXPECT_FALSE(drills.lijstOpen());
    EXPECT_FALSE(sporen.aan);
}

TEST_F(OefenTest, ANudgeMovesTheObjectBallsAndTheDrillComesBackNudged) {
    s.dispatchKey("right");
    const training::Oefening& o = oefening(0);
    for (int i = 0; i < 40; ++i) {
        s.dispatchKey("v");
        const biljart::Stand st = s.spel.stand();
        EXPECT_EQ(biljart::controleer(st).soort, biljart::Ligfout::Soort::geen);
        EXPECT_EQ(biljart::punt(st, Bal::wit), biljart::punt(o.stand, Bal::wit));
        for (Bal b : {Bal::geel, Bal::rood}) {
            const biljart::Punt p = biljart::punt(st, b), q = biljart::punt(o.stand, b);
            EXPECT_LE(std::hypot(p.x - q.x, p.y - q.y), biljart::kBalStraal);
        }
        EXPECT_EQ(st, sessie.positie());
    }
    const biljart::Stand verschoven = s.spel.stand();
    EXPECT_NE(verschoven, o.stand);
    tipKlik();
    speelUit();
    s.advance(OefenLijst::kTerugMs);
    EXPECT_EQ(s.spel.stand(), verschoven);
    // Tallied apart from the drill's own position: the panel shows the nudged positions' tally
    // while one is laid, and the own one once the drill is chosen again.
    EXPECT_EQ(teksten(drills.vlak)[0],
              o.nl + " \u2248 " + (s.spel.telling.driebanders ? "1" : "0") + "/1");
    // The list shows both: the own tally, and the nudged one beside it.
    s.dispatchKey("F2");
    const std::vector<std::string> lijst = teksten(drills.lijst);
    EXPECT_NE(std::find(lijst.begin(), lijst.end(), "0/0"), lijst.end());
    EXPECT_NE(std::find(lijst.begin(), lijst.end(),
                        std::string("\u2248 ") + (s.spel.telling.driebanders ? "1" : "0") + "/1"),
              lijst.end());
    s.dispatchKey("escape");
    s.dispatchKey("left");
    s.dispatchKey("right");  // chosen again: as in the library
    EXPECT_EQ(s.spel.stand(), o.stand);
    EXPECT_EQ(teksten(drills.vlak)[0], o.nl + ": 0/0");
}

TEST_F(OefenTest, WithoutALibraryTheGameGoesOnAndTheListSaysSo) {
    std::ostringstream meldingen;
    laadOefeningen(sessie, "/nonexistent/oefeningen.json", meldingen);
    EXPECT_EQ(meldingen.str(),
              "biljart: no drills: /nonexistent/oefeningen.json: No such file or directory\n");
    // The library loaded before stays.
    EXPECT_FALSE(sessie.bibliotheek().oefeningen.empty());
    sessie.zetBibliotheek({});
    s.dispatchKey("F2");
    ASSERT_TRUE(drills.lijstOpen());
    const std::vector<std::string> t = teksten(drills.lijst);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "geen oefeningen: oefeningen.json ontbreekt of is onleesbaar");
    s.dispatchKey("down");  // closes it
    EXPECT_FALSE(drills.lijstOpen());
    s.dispatchKey("right");
    s.dispatchKey("v");
    EXPECT_FALSE(sessie.actief());
}

}  // namespace

// The panel's free part, right of the buttons, holds the margin's rows (M), a drill's name and
// the stroke line (D): whichever of them show, no text's em box meets another's, and all stay
// on the panel.
TEST_F(OefenTest, TheStrokeLineTakesTheRowsTheMarginAndTheDrillLeave) {
    struct Vak {
        double x0, y0, x1, y1;
    };
    const auto vakken = [this] {
        std::vector<Vak> v;
        for (const canvas::Canvas* c : {&marges.vlak, &drills.vlak, &diamant.regel.vlak}) {
            if (!s.shown(*c)) continue;
            for (const canvas::Item& item : c->items()) {
                const auto* t = std::get_if<canvas::Text>(&item.shape);
                if (!t) continue;
                const double b = canvas::approximateTextSize(t->text, t->style.font).width;
                const double h = canvas::pixelSize(t->style.font);
                v.push_back({t->x - b / 2, t->y - h / 2, t->x + b / 2, t->y + h / 2});
            }
        }
        return v;
    };
    const auto geenOverlap = [&](bool oefening) {
        for (const bool marge : {false, true}) {
            SCOPED_TRACE(std::string(marge ? "M" : "-") + (oefening ? " drill" : " -"));
            if (marge != marges.aan) s.dispatchKey("m");
            s.naElkeGebeurtenis.meld();
            const std::vector<Vak> v = vakken();
            // The stroke and the pattern, the margin's level (and its margin once known), the
            // drill's name.
            ASSERT_GE(v.size(), 2u + (marge ? 1u : 0u) + (oefening ? 1u : 0u));
            for (std::size_t i = 0; i < v.size(); ++i) {
                EXPECT_GE(v[i].y0, 0);
                EXPECT_LE(v[i].y1, scherm::kPaneelHoogte);
                for (std::size_t j = i + 1; j < v.size(); ++j) {
                    const bool raakt = v[i].x0 < v[j].x1 && v[j].x0 < v[i].x1 &&
                                       v[i].y0 < v[j].y1 && v[j].y0 < v[i].y1;
                    EXPECT_FALSE(raakt) << i << " meets " << j;
                }
            }
        }
    };
    s.dispatchKey("d");
    tipKlik();  // a shot, so that the pattern shows too
    speelUit();
    geenOverlap(false);
    s.dispatchKey("F2");
    s.dispatchKey("return");
    ASSERT_TRUE(sessie.actief());
    tipKlik();
    speelUit();
    geenOverlap(true);
}

// The realistic stroke's texts lie on the frame, where D draws the diamonds: each stands on a
// patch of the frame's colour that covers it, drawn before it, so no diamond runs through it.
TEST_F(OefenTest, TheTextsOnTheFrameStandOnTheirOwnPatch) {
    s.dispatchKey("d");
    s.dispatchKey("e");
    tipKlik();
    speelUit();
    const auto& items = modus.strook.items();
    int teksten = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* t = std::get_if<canvas::Text>(&items[i].shape);
        if (!t) continue;
        ++teksten;
        SCOPED_TRACE(t->text);
        ASSERT_GT(i, 0u);
        const auto* patch = std::get_if<canvas::Rectangle>(&items[i - 1].shape);
        ASSERT_NE(patch, nullptr);
        ASSERT_TRUE(patch->style.fill);
        EXPECT_EQ(*patch->style.fill, tekststijl::kRail);
        const double b = canvas::approximateTextSize(t->text, t->style.font).width;
        const double links = t->style.anchor == canvas::Anchor::West ? t->x : t->x - b;
        EXPECT_LE(patch->box.x0, links);
        EXPECT_GE(patch->box.x1, links + b);
        EXPECT_LE(patch->box.y0, t->y - canvas::pixelSize(t->style.font) / 2);
        EXPECT_GE(patch->box.y1, t->y + canvas::pixelSize(t->style.font) / 2);
    }
    EXPECT_EQ(teksten, 2);  // the level and seed, and how the stroke strayed
}
