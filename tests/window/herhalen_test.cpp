// A repetition in seconds: a drill's position that comes back keeps the stroke as it was played
// and, with tracks on, the last attempt's track faded until the next shot; the space bar finishes
// a rolling shot at once, where the animation would have ended it, with the same counts and no
// clicks, in the plain game, in training, in a drill and for the computer's stroke in a match.
#include <algorithm>
#include <optional>

#include "afmaken.h"
#include "oefenen_fixture.h"
#include "wedstrijdleiding.h"

namespace {

using biljart::Bal;

class HerhaalTest : public OefenTest {
protected:
    Afmaken afmaken{s};
    Wedstrijdleiding wedstrijd{s, sessie};
    std::optional<spel::Lancering> lancering;
    std::optional<spel::SchotKlaar> klaar;
    int afgehandeld = 0;  // the window's ends of shots

    HerhaalTest() {
        s.spel.begonnen.luister([this](const spel::Lancering& l) { lancering = l; });
        s.spel.klaar.luister([this](const spel::SchotKlaar& k) { klaar = k; });
        s.schot.afgehandeld.luister([this] { ++afgehandeld; });
    }

    // The space bar one tick into the shot just launched: it has ended where its launch worked
    // out it would, counted as that shot, with no click after the key, and the sound as before.
    void maakAfNaEenTik() {
        ASSERT_TRUE(s.spel.rolt());
        ASSERT_TRUE(lancering);
        const biljart::Spoor& spoor = *lancering->spoor;
        // The shot has ball contacts after its first step: the animation would click.
        ASSERT_TRUE(std::any_of(spoor.balContacten.begin(), spoor.balContacten.end(),
                                [](const biljart::BalContact& c) { return c.stap > 1; }));
        s.advance(20);
        ASSERT_TRUE(s.spel.rolt());
        const bool geluid = s.spel.rek.geluid;
        const std::size_t klikken = s.spel.rek.klikken().size();
        klaar.reset();
        afgehandeld = 0;
        s.dispatchKey("space");
        EXPECT_FALSE(s.spel.rolt());
        ASSERT_TRUE(klaar);
        EXPECT_EQ(klaar->naar, spoor.standen.back());
        EXPECT_EQ(klaar->stappen, static_cast<long>(spoor.standen.size()));
        EXPECT_EQ(klaar->uitslag.driebander, spoor.driebander);
        EXPECT_EQ(klaar->uitslag.carambole, spoor.carambole);
        EXPECT_EQ(s.spel.stand(), spoor.standen.back());
        EXPECT_EQ(s.spel.rek.klikken().size(), klikken);
        EXPECT_EQ(s.spel.rek.geluid, geluid);
        // The balls drawn where they rest, the shot's end handled once; no tick is left to run.
        const auto wit = tafel.coords(s.tafel.bal(Bal::wit));
        EXPECT_NEAR(wit[0], biljart::punt(spoor.standen.back(), Bal::wit).x, 1e-9);
        EXPECT_NEAR(wit[1], biljart::punt(spoor.standen.back(), Bal::wit).y, 1e-9);
        EXPECT_FALSE(s.schot.animeer);
        klaar.reset();
        s.advance(200);
        EXPECT_FALSE(klaar);
        EXPECT_EQ(afgehandeld, 1);
    }
};

struct Soort {
    const char* naam;
    bool oefenen;   // training mode (O)
    bool echt;      // and the realistic stroke (E)
    bool oefening;  // played from the second drill's position, laid by the drill
    bool geluid;    // heard: the game is silent until the first Hint
};

constexpr Soort kSoorten[] = {
    {"thePlainGameSilent", false, false, false, false},
    {"thePlainGameHeard", false, false, false, true},
    {"trainingMode", true, false, false, true},
    {"aDrillWithTheRealisticStroke", true, true, true, true},
};

TEST_F(HerhaalTest, TheSpaceBarFinishesTheShotAsTheAnimationWouldWithItsCounts) {
    const training::Oefening& o = oefening(1);
    for (const Soort& soort : kSoorten) {
        SCOPED_TRACE(soort.naam);
        s.spel.reset();
        if (sessie.oefenen() != soort.oefenen) s.dispatchKey("o");
        if (sessie.echteStoot() != soort.echt) s.dispatchKey("e");
        if (soort.oefening) {
            ASSERT_TRUE(sessie.kies(1));
        } else {
            zetBallen(o.stand);
        }
        s.spel.zetGeluid(soort.geluid);
        const int punten = s.spel.telling.driebanders;
        speelSlag(o.slag);
        ASSERT_NO_FATAL_FAILURE(maakAfNaEenTik());
        EXPECT_EQ(s.spel.telling.driebanders, punten + lancering->spoor->driebander);
        if (soort.oefenen) {
            EXPECT_EQ(sessie.cijfers().beurten, 1);
            EXPECT_EQ(sessie.cijfers().punten, lancering->spoor->driebander ? 1 : 0);
        }
        if (soort.oefening) {
            EXPECT_EQ(sessie.turf(o.id).pogingen, 1);
            EXPECT_NE(drills.terugTimer, 0);  // the shot handled: the position comes back
        }
    }
}

TEST_F(HerhaalTest, TheSpaceBarFinishesTheComputersStrokeAndTheMatchGoesOn) {
    s.dispatchKey("w");
    s.dispatchKey("return");
    ASSERT_TRUE(sessie.wedstrijd());
    // White misses from the start: the computer's turn.
    s.richten.aanwijzen({46.5, 25});
    s.spel.zetVaart(1);
    tipKlik();
    speelUit();
    ASSERT_TRUE(sessie.computerAanStoot());
    s.spel.zetGeluid(true);
    s.advance(Wedstrijdleiding::kDenkMs);
    ASSERT_TRUE(s.spel.rolt()) << "the computer did not strike";
    ASSERT_EQ(lancering->bron, spel::Bron::computer);
    ASSERT_NO_FATAL_FAILURE(maakAfNaEenTik());
    // Counted in the match: one inning of yellow's, and the turn passed on or kept.
    EXPECT_EQ(sessie.wedstrijd()->speler(1).beurten, 1);
    EXPECT_EQ(sessie.wedstrijd()->speler(1).punten, lancering->spoor->driebander ? 1 : 0);
    EXPECT_EQ(sessie.computerAanStoot(), lancering->spoor->driebander);
}

// A drill's position laid again after a shot: the stroke as played, and the last attempt's
// track faded under it (with tracks on) until the next shot.
TEST_F(HerhaalTest, ADrillsPositionComesBackWithTheStrokeAsPlayedAndTheLastTrackFaded) {
    s.dispatchKey("t");
    ASSERT_TRUE(sessie.kies(1));
    const training::Oefening& o = oefening(1);
    // The other object ball than the drill's, a thin aim, a soft stroke.
    const Bal ander = o.slag.doel == Bal::rood ? Bal::geel : Bal::rood;
    const biljart::Slag slag{ander, biljart::kVolRaak + 9, 0.37, {3, -2}};
    speelSlag(slag);
    const double p = s.richten.p();
    speelUit();
    EXPECT_FALSE(sporen.vervaagd.getoond());
    s.advance(OefenLijst::kTerugMs);
    ASSERT_EQ(s.spel.stand(), o.stand);
    EXPECT_EQ(s.spel.richten().doel, ander);
    EXPECT_EQ(s.richten.p(), p);
    EXPECT_EQ(s.spel.richten().vaart, slag.vaart);
    // The bright track is gone with the balls laid, the faded one is the whole shot.
    EXPECT_FALSE(sporen.tekening.getoond());
    ASSERT_TRUE(sporen.vervaagd.getoond());
    EXPECT_EQ(sporen.vervaagd.spoor(), lancering->spoor.get());
    EXPECT_EQ(sporen.vervaagd.stappen(), static_cast<long>(lancering->spoor->standen.size()));
    for (const canvas::Handle h : sporen.vervaagd.items())
        EXPECT_LT(plaats(h), plaats(s.tafel.bal(Bal::wit)));
    // Backspace lays it again: still there; the next shot takes it away.
    s.dispatchKey("backspace");
    EXPECT_TRUE(sporen.vervaagd.getoond());
    tipKlik();
    EXPECT_FALSE(sporen.vervaagd.getoond());
    EXPECT_TRUE(sporen.tekening.getoond());
    speelUit();
    // Without tracks nothing is drawn; a drill chosen anew is aimed full at its object ball.
    s.dispatchKey("t");
    s.advance(OefenLijst::kTerugMs);
    EXPECT_FALSE(sporen.vervaagd.getoond());
    EXPECT_FALSE(sporen.tekening.getoond());
    s.dispatchKey("right");
    s.dispatchKey("left");
    EXPECT_EQ(s.spel.richten().doel, o.slag.doel);
    EXPECT_EQ(s.richten.p(), biljart::kVolRaak);
}

}  // namespace
