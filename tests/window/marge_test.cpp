// Robust advice with margins (M): off at start and gone again when switched off; with it on the
// advice buttons give what the robust searches answer for the same position, the tip map's
// shades order as its margins, the panel shows the margin of its last shot at the player's level
// (Shift+M), and no search runs under a rolling shot or lets a key in.
#include "advisors/marge.h"

#include <cmath>
#include <string>
#include <vector>

#include "advisors/zoeken.h"
#include "item_dump.h"
#include "marges.h"
#include "training_fixture.h"

namespace {

using biljart::kTipGrid;

constexpr double kStartRicht = 46.5;  // px, the aim position at start

// "Marge: 52%" for 33 of 64: the share in whole percent, rounded.
std::string alsTekst(const biljart::Marge& m) {
    return "Marge: " + std::to_string(std::lround(100 * m.aandeel)) + "%";
}

biljart::MargeOpties op(const biljart::Spreiding& spreiding) {
    biljart::MargeOpties opties;
    opties.spreiding = spreiding;
    return opties;
}

// The margins over the window, and the replay, which shows a shot again without a margin of its
// own.
class MargeTest : public TrainingTest {
protected:
    Marges marges{s};
    Herhaling herhaling{s};

    void zetM() { s.dispatchKey("m"); }
    void zetNiveau() { s.dispatchKey("m", true); }
    // A text of the margin's canvas, drawn only while that canvas is shown.
    std::string margeTekst() const { return getoond(marges.margeTekst); }
    std::string niveauTekst() const { return getoond(marges.niveauTekst); }
    std::string getoond(canvas::Handle h) const {
        const canvas::Item* item = marges.vlak.find(h);
        if (!item || !s.shown(marges.vlak)) return "(none)";
        return std::get<canvas::Text>(item->shape).text;
    }
    // Texts drawn on the panel or over it: the counters, and the margin's while M is on.
    int tekstenOpPaneel() const {
        int n = 0;
        for (const canvas::Item& i : paneel.items())
            n += std::holds_alternative<canvas::Text>(i.shape);
        if (s.shown(marges.vlak)) n += static_cast<int>(marges.vlak.itemCount());
        return n;
    }
    // The tip offset that a press at c + (x, y) plays, in the window's own arithmetic.
    static Paar tipVan(Paar c, double x, double y) { return {(c.x + x) - c.x, (c.y + y) - c.y}; }

    // The tip map on the panel is `kaart`: a dot exactly where a tip scores, in the plain map's
    // place and size; points in shades of red and caroms in greys rimmed in black; among dots of
    // one kind a brighter one never has a smaller margin, and different margins do show.
    void expectRobusteKaart(const biljart::RobuusteKaart& kaart) {
        struct Stip {
            double licht;
            double marge;
        };
        std::vector<Stip> soorten[3];
        const Paar c = halfwitMidden();
        for (int i = 0; i < biljart::kTipAantal; ++i) {
            if (kaart.codes[i] == 0) {
                EXPECT_EQ(s.paneel.ba[i], 0) << "tip " << i;
                continue;
            }
            const canvas::Item* item = paneel.find(s.paneel.ba[i]);
            ASSERT_NE(item, nullptr) << "tip " << i;
            EXPECT_EQ(paneel.coords(s.paneel.ba[i]),
                      (std::vector<double>{c.x + kTipGrid[i].x - 2, c.y + kTipGrid[i].y - 2,
                                           c.x + kTipGrid[i].x + 2, c.y + kTipGrid[i].y + 2}));
            const canvas::Colour f = *std::get<canvas::Oval>(item->shape).style.fill;
            if (kaart.codes[i] == 2) {
                EXPECT_TRUE(f.r >= f.g + 80 && f.g == f.b) << "point dot " << i << " is red";
                EXPECT_EQ(std::get<canvas::Oval>(item->shape).style.outline, f)
                    << "point dot " << i << " is rimmed in its own shade";
            } else {
                EXPECT_TRUE(f.r == f.g && f.g == f.b) << "carom dot " << i << " is grey";
                EXPECT_EQ(std::get<canvas::Oval>(item->shape).style.outline,
                          canvas::Colour::black())
                    << "carom dot " << i << " is rimmed in black";
            }
            soorten[kaart.codes[i]].push_back(
                {0.299 * f.r + 0.587 * f.g + 0.114 * f.b, kaart.marges[i]});
        }
        for (const std::vector<Stip>& stippen : soorten) {
            int verkeerd = 0;
            const Stip* zwakste = nullptr;
            const Stip* sterkste = nullptr;
            for (const Stip& a : stippen) {
                for (const Stip& b : stippen) verkeerd += a.licht > b.licht && a.marge < b.marge;
                if (!zwakste || a.marge < zwakste->marge) zwakste = &a;
                if (!sterkste || a.marge > sterkste->marge) sterkste = &a;
            }
            EXPECT_EQ(verkeerd, 0) << "pairs whose brighter dot has the smaller margin";
            if (zwakste && zwakste->marge < sterkste->marge) {
                EXPECT_LT(zwakste->licht, sterkste->licht) << "the margins do not show";
            }
        }
    }
};

TEST_F(MargeTest, OffAtStartAndMTwiceLeavesTheWindowsItems) {
    EXPECT_FALSE(marges.aan);
    const std::string ongemoeid = itemdump::dump(s, false);
    zetNiveau();  // nothing to cycle while the margins are off
    EXPECT_EQ(itemdump::dump(s, false), ongemoeid);
    zetM();
    EXPECT_TRUE(marges.aan);
    EXPECT_EQ(niveauTekst(), "Niveau: club");
    EXPECT_EQ(margeTekst(), "(none)");  // no shot yet
    zetM();
    EXPECT_FALSE(marges.aan);
    EXPECT_EQ(itemdump::dump(s, false), ongemoeid);
}

TEST_F(MargeTest, HintSetsUpTheMostForgivingShotShowsItsMarginAndPlaysIt) {
    Rekenen plainRef(testpos_start());
    const biljart::Slag gewoon = biljart::hintdoe(plainRef, biljart::doelVan(true));
    Rekenen ref(testpos_start());
    const biljart::RobuustSchot r = biljart::robuusteHint(ref, kStartRicht, biljart::doelVan(true));
    ASSERT_NE(r.schot.richtpunt, gewoon.richtpunt);  // 16 and 11: the test tells them apart

    zetM();
    klikPaneel(503, 49);
    ASSERT_TRUE(s.adviesStaat.hint12);
    EXPECT_EQ(s.richten.p(), r.schot.richtpunt);
    EXPECT_EQ(s.spel.richten().vaart, r.schot.vaart);
    EXPECT_EQ(roodIsDoel(s.spel), biljart::opRood(r.schot.doel));
    EXPECT_TRUE(roodIsDoel(s.spel) ? roodDoel() : geelDoel());
    EXPECT_NEAR(paneel.coords(s.paneel.roodvk)[0], r.schot.vaart * 83.42 - 8.43, 1e-9);
    const Paar c = halfwitMidden();
    EXPECT_DOUBLE_EQ(midden(paneel, s.paneel.doel).x, c.x + r.schot.tip.x);
    EXPECT_DOUBLE_EQ(midden(paneel, s.paneel.doel).y, c.y + r.schot.tip.y);
    Rekenen gericht(testpos_start());
    const auto spook = gericht.plek(r.schot.richtpunt, biljart::opRood(r.schot.doel));
    EXPECT_EQ(tafel.coords(s.tafel.rond.handle()),
              (std::vector<double>(spook.begin(), spook.end())));
    EXPECT_TRUE(s.spel.rek.geluid);

    EXPECT_EQ(margeTekst(), alsTekst(r.marge));
    EXPECT_EQ(margeTekst(), "Marge: 53%");  // 34 of 64 near misses, rounded as shown
    const auto& t = std::get<canvas::Text>(marges.vlak.find(marges.margeTekst)->shape);
    EXPECT_EQ(t.style.font.family, "Serif");
    EXPECT_EQ(t.style.font.size, 8);
    EXPECT_EQ(t.style.font.weight, canvas::Weight::Bold);
    EXPECT_EQ(t.style.colour, canvas::Colour::white());
    const auto plek = s.placementOf(marges.vlak);
    EXPECT_GT(plek.x + t.x, 610);  // in the panel's free part right of the buttons
    EXPECT_LT(plek.y + t.y, 80);

    // The second press plays that shot, and it scores what its margin counts.
    Rekenen lancering(testpos_start());
    lancering.plek(r.schot.richtpunt, biljart::opRood(r.schot.doel));
    const Paar tip = tipVan(c, r.schot.tip.x, r.schot.tip.y);
    lancering.startpositie(r.schot.vaart, tip.x, tip.y);
    klikPaneel(503, 49);
    ASSERT_TRUE(s.spel.rolt());
    EXPECT_EQ(herhaling.laatste->toestand.wvx, lancering.wvx);
    EXPECT_EQ(herhaling.laatste->toestand.wvy, lancering.wvy);
    EXPECT_EQ(herhaling.laatste->toestand.hr, lancering.hr);
    EXPECT_EQ(margeTekst(), alsTekst(r.marge));  // its margin at launch: the same shot
    speelUit();
    EXPECT_EQ(biljart::standVan(s.spel.rek), gespeeld(lancering).back());
    ASSERT_EQ(r.marge.code, 2);
    EXPECT_EQ(s.spel.telling.driebanders, 1);
}

TEST_F(MargeTest, APressOnTheTextsIsThePanelsAsWithoutThem) {
    zetOp(testpos_start(), true, 16, 0.99);
    zetM();
    klikPaneel(503, 49);
    klikPaneel(573, 11);
    ASSERT_GT(aantalTipStippen(), 0);
    ASSERT_NE(margeTekst(), "(none)");
    // Where the pointer is, in the window: on the margin's text. The panel takes it, and its
    // press takes the map away as anywhere on the panel.
    s.dispatch(canvas::InputEvent::press(Button::Left, 688, 15));
    s.dispatch(canvas::InputEvent::release(Button::Left, 688, 15));
    EXPECT_EQ(aantalTipStippen(), 0);
    EXPECT_EQ(s.adviesStaat.effectindeweg, 0);
}

TEST_F(MargeTest, TheDemoSearchesRobustlyToo) {
    Rekenen ref(testpos_start());
    const double richt =
        biljart::robuusteHint(ref, kStartRicht, biljart::doelVan(true)).schot.richtpunt;
    zetM();
    klikPaneel(503, 68);
    EXPECT_TRUE(s.adviesStaat.hint12);
    EXPECT_EQ(s.richten.p(), richt);
    klikPaneel(503, 68);
}

TEST_F(MargeTest, SecondHintMovesToTheMostForgivingAimsWithTheirMaps) {
    // Here the robust search answers 16 and 19 at yellow, the plain one 69 and 19.
    zetOp(kDriebander, false, kStartRicht, 1.0);
    Rekenen ref(kDriebander);
    const auto beste =
        biljart::robuustBesteffect(ref, 1.0, s.richten.p(), biljart::doelVan(false)).beste;
    Rekenen plainRef(kDriebander);
    ASSERT_NE(beste.first, biljart::besteffect(plainRef, 1.0, biljart::doelVan(false)).first);
    ASSERT_NE(beste.first, beste.second);

    zetM();
    const std::size_t eerder = s.spel.rek.klikken().size();
    klikPaneel(573, 30);
    EXPECT_TRUE(s.adviesStaat.hint2);
    EXPECT_EQ(s.adviesStaat.u, beste);
    EXPECT_EQ(s.richten.p(), beste.first);
    EXPECT_TRUE(geelDoel());
    // The long search ends as the plain one does: three full-volume clicks.
    EXPECT_EQ(std::vector<double>(s.spel.rek.klikken().begin() + static_cast<long>(eerder),
                                  s.spel.rek.klikken().end()),
              (std::vector<double>{1.0, 1.0, 1.0}));
    Rekenen kaartRef(kDriebander);
    expectRobusteKaart(
        biljart::robuusteEffecten(kaartRef, 1.0, beste.first, biljart::doelVan(false)));

    klikPaneel(573, 30);
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_EQ(s.richten.p(), beste.second);
    Rekenen tweedeRef(kDriebander);
    expectRobusteKaart(
        biljart::robuusteEffecten(tweedeRef, 1.0, beste.second, biljart::doelVan(false)));
}

// Tip maps with many point dots, many carom dots, and both.
struct Kaart {
    const char* name;
    Rekenen::Startvector pos;
    double richt;
    double vaart;
};

void PrintTo(const Kaart& k, std::ostream* os) { *os << k.name; }

class EffectShades : public MargeTest, public testing::WithParamInterface<Kaart> {};

TEST_P(EffectShades, OrderAsTheMargins) {
    const Kaart& k = GetParam();
    zetOp(k.pos, true, k.richt, k.vaart);
    zetM();
    klikPaneel(573, 11);
    Rekenen ref(k.pos);
    expectRobusteKaart(biljart::robuusteEffecten(ref, k.vaart, k.richt, biljart::doelVan(true)));
    EXPECT_EQ(s.adviesStaat.effectindeweg, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, EffectShades,
                         testing::Values(Kaart{"points", testpos_start(), 16, 0.99},
                                         Kaart{"caroms", kCarambole, 11, 0.49},
                                         Kaart{"both", testpos_start(), 8, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shot played from the panel, by a press on the cue-ball picture or on a dot of the map.
class TipShotMargin : public MargeTest, public testing::WithParamInterface<bool> {};

TEST_P(TipShotMargin, IsTheMarginOfThatShotFromWhereItStarted) {
    const bool viaKaart = GetParam();
    zetOp(testpos_start(), true, 16, 0.99);
    zetM();
    const double x = 12, y = 4;  // a tip of the grid that scores a point here
    if (viaKaart) {
        klikPaneel(573, 11);
        int stip = -1;
        for (int i = 0; i < biljart::kTipAantal; ++i) {
            if (kTipGrid[i].x == x && kTipGrid[i].y == y) stip = i;
        }
        ASSERT_NE(s.paneel.ba[stip], 0) << "a dot to press";
    }
    const Paar c = halfwitMidden();
    const Paar tip = tipVan(c, x, y);
    Rekenen ref(testpos_start());
    const biljart::Marge verwacht =
        biljart::margeVan(ref, {biljart::Bal::rood, 16, 0.99, {tip.x, tip.y}});
    ASSERT_EQ(verwacht.code, 2);
    ASSERT_GT(verwacht.raak, 0);
    klikPaneel(c.x + x, c.y + y);
    ASSERT_TRUE(s.spel.rolt());
    ASSERT_TRUE(marges.marge.has_value());
    EXPECT_EQ(marges.marge->raak, verwacht.raak);
    EXPECT_EQ(margeTekst(), alsTekst(verwacht));
    speelUit();
    EXPECT_EQ(margeTekst(), alsTekst(verwacht));  // it stays with the shot just played
}

INSTANTIATE_TEST_SUITE_P(Presses, TipShotMargin, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "onADot" : "onTheCueBall");
                         });

TEST_F(MargeTest, ShiftMCyclesTheLevelForTheSearchesAndTheMarginShown) {
    zetM();
    zetNiveau();
    EXPECT_EQ(niveauTekst(), "Niveau: beginner");
    EXPECT_EQ(margeTekst(), "(none)");
    klikPaneel(503, 49);  // the Hint searches at the beginner's level
    Rekenen ref(testpos_start());
    const biljart::RobuustSchot r =
        biljart::robuusteHint(ref, kStartRicht, biljart::doelVan(true), op(biljart::kBeginner));
    EXPECT_EQ(s.richten.p(), r.schot.richtpunt);
    EXPECT_EQ(margeTekst(), alsTekst(r.marge));

    const auto margeOp = [&](const biljart::Spreiding& spreiding) {
        return biljart::margeVan(ref, r.schot, op(spreiding));
    };
    const biljart::Marge sterk = margeOp(biljart::kSterk), club = margeOp(biljart::kClub);
    ASSERT_NE(sterk.raak, club.raak);
    ASSERT_NE(club.raak, r.marge.raak);
    zetNiveau();
    EXPECT_EQ(niveauTekst(), "Niveau: sterk");
    EXPECT_EQ(margeTekst(), alsTekst(sterk));
    zetNiveau();
    EXPECT_EQ(niveauTekst(), "Niveau: club");
    EXPECT_EQ(margeTekst(), alsTekst(club));
}

TEST_F(MargeTest, MOffTakesTheTextsAwayAndTheAdviceIsPlainAgain) {
    zetOp(testpos_start(), true, 8, 1.0);
    zetM();
    klikPaneel(573, 11);
    zetM();
    EXPECT_EQ(margeTekst(), "(none)");
    EXPECT_EQ(niveauTekst(), "(none)");
    EXPECT_EQ(tekstenOpPaneel(), 3);  // the counters
    klikPaneel(573, 11);              // Effect: the plain map's red and black
    Rekenen kaartRef(testpos_start());
    const auto codes = biljart::effecten(kaartRef, 1.0, 8, biljart::doelVan(true));
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (codes[i] == 0) continue;
        const auto& stijl = std::get<canvas::Oval>(paneel.find(s.paneel.ba[i])->shape).style;
        EXPECT_EQ(*stijl.fill, codes[i] == 2 ? canvas::Colour::red() : canvas::Colour::black());
        EXPECT_EQ(*stijl.outline, canvas::Colour::black());
    }
    klikPaneel(700, 70);  // the map away
    zetOp(testpos_start(), true, kStartRicht, 1.0);
    klikPaneel(503, 49);  // the plain Hint
    Rekenen hintRef(testpos_start());
    const biljart::Slag gewoon = biljart::hintdoe(hintRef, biljart::doelVan(true));
    EXPECT_EQ(s.richten.p(), gewoon.richtpunt);
    EXPECT_EQ(tekstenOpPaneel(), 3);
    EXPECT_FALSE(marges.marge.has_value());  // nothing is worked out while it is not shown

    // On again, the margin of the shot the Hint shows is there at once.
    zetM();
    Rekenen ref(testpos_start());
    EXPECT_EQ(margeTekst(), alsTekst(biljart::margeVan(ref, gewoon)));
}

// What takes the margin away: a shot that has no aim position or tip, and balls put elsewhere.
class MargeWissen;

struct Wissen {
    const char* name;
    void (MargeWissen::*doe)();
};

void PrintTo(const Wissen& w, std::ostream* os) { *os << w.name; }

class MargeWissen : public MargeTest, public testing::WithParamInterface<Wissen> {
public:
    void sleep() {
        sleepSchot(500, 300);
        speelUit();
    }
    void reset() { klikPaneel(503, 30); }
    void plaats() { sleepRechts(s.spel.rek.rx, s.spel.rek.ry, {{400, 150}}); }
};

TEST_P(MargeWissen, TakesTheMarginAwayAndKeepsTheLevel) {
    zetM();
    klikPaneel(503, 49);
    ASSERT_NE(margeTekst(), "(none)");
    (this->*GetParam().doe)();
    EXPECT_EQ(margeTekst(), "(none)");
    EXPECT_FALSE(marges.marge.has_value());
    EXPECT_EQ(niveauTekst(), "Niveau: club");
    zetNiveau();  // and there is nothing left to work out at another level
    EXPECT_EQ(margeTekst(), "(none)");
}

INSTANTIATE_TEST_SUITE_P(Acts, MargeWissen,
                         testing::Values(Wissen{"dragShot", &MargeWissen::sleep},
                                         Wissen{"reset", &MargeWissen::reset},
                                         Wissen{"ballPlaced", &MargeWissen::plaats}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three searches a button starts, with M on; each takes waiting input in its first refresh.
struct Zoektocht {
    const char* name;
    void (Adviesknoppen::*knop)(const Paar&);
    double x, y;
};

void PrintTo(const Zoektocht& z, std::ostream* os) { *os << z.name; }

class RobustSearch : public MargeTest, public testing::WithParamInterface<Zoektocht> {};

// A press still queued when the button is pressed starts a shot in the button's refresh: the
// robust search does not run under it.
TEST_P(RobustSearch, NeverRunsUnderARollingShot) {
    zetM();
    s.post(canvas::InputEvent::press(Button::Left, 227, 40, &paneel));
    s.post(canvas::InputEvent::release(Button::Left, 227, 40, &paneel));
    const Zoektocht& z = GetParam();
    (s.advies.*z.knop)({z.x, z.y});
    EXPECT_TRUE(s.spel.rolt());
    EXPECT_FALSE(s.adviesStaat.hint12);
    EXPECT_FALSE(s.adviesStaat.hint2);
    EXPECT_EQ(aantalTipStippen(), 0);
    EXPECT_EQ(s.paneel.doel, 0);
    EXPECT_TRUE(s.spel.rek.geluid);
    EXPECT_EQ(margeTekst(), "Marge: 0%");  // the start shot's, which scores nothing
    Rekenen alleen(testpos_start());
    alleen.plek(kStartRicht, true);
    alleen.startpositie(1.0, 0, 0);
    speelUit();
    EXPECT_EQ(biljart::standVan(s.spel.rek), gespeeld(alleen).back());  // the shot undisturbed
}

// A key pressed during the search waits for its end: here M, which would end the robust advice.
TEST_P(RobustSearch, LetsNoKeyInUntilItEnds) {
    zetOp(testpos_start(), true, 16, 0.99);
    zetM();
    s.post(canvas::InputEvent::keyPress("m"));
    const Zoektocht& z = GetParam();
    klikPaneel(z.x, z.y);
    EXPECT_TRUE(marges.aan);
    EXPECT_EQ(s.pendingInput(), 1u);
    EXPECT_EQ(s.zoeken.zoekend, 0);
    s.refresh();
    EXPECT_FALSE(marges.aan);
    EXPECT_EQ(tekstenOpPaneel(), 3);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RobustSearch,
                         testing::Values(Zoektocht{"hint", &Adviesknoppen::hint_knop, 503, 49},
                                         Zoektocht{"effect", &Adviesknoppen::effect_knop, 573, 11},
                                         Zoektocht{"bestAim", &Adviesknoppen::hint_knop2, 573, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The robust second Hint ends with the plain one's signal, three clicks at full volume, also
// when the last click before it was a quiet one.
TEST_F(MargeTest, SecondHintEndsWithThreeFullClicksAfterAQuietOne) {
    const Paar c = halfwitMidden();
    klikPaneel(c.x, c.y);  // the start shot: red at full volume, then a quiet kiss
    speelUit();
    const std::vector<double> schot = s.spel.rek.klikken();
    ASSERT_FALSE(schot.empty());
    ASSERT_LT(schot.back(), 0.5);
    zetM();
    klikPaneel(573, 30);
    const std::vector<double> alle = s.spel.rek.klikken();
    ASSERT_EQ(alle.size(), schot.size() + 3);
    EXPECT_EQ(std::vector<double>(alle.end() - 3, alle.end()), (std::vector<double>{1, 1, 1}));
}

}  // namespace
