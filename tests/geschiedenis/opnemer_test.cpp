// The recorder without a window: the game model and the training session tell it what to write
// into a real SQLite file. Training mode's own shots with the model's record of each (the route,
// the margin while the advice is robust), the drill and the session; an undo taking the shot out
// wherever the balls went meanwhile; a match played to its end.
#include "opnemer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "route.h"
#include "spoor.h"
#include "tijdelijk.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;

// Red at aim 11, speed 0.49, centre tip: a three-cushion point from here.
constexpr Stand kPunt = {411, 137, 378, 287, 172, 347};
constexpr Slag kLangzaamRood{Bal::rood, 11, 0.49, {0, 0}};
constexpr Slag kStartSlag{Bal::rood, biljart::kVolRaak, 1, {0, 0}};  // scores nothing

struct Opname {
    TijdelijkeMap map;
    spel::Spel spel;
    training::Sessie sessie{spel, 77};
    geschiedenis::Opnemer opnemer{spel, sessie};
    std::ostringstream fouten;

    Opname() { opnemer.open(map.db(), fouten); }
    geschiedenis::Geschiedenis& g() { return *opnemer.geschiedenis(); }
    void speel(const Stand& van, const Slag& slag) {
        spel.rek.starten(van);
        spel.speel(slag, spel::Bron::speler);
        while (spel.stap()) {
        }
        spel.rondAf();
    }
};

TEST(Opnemer, WritesTrainingModesOwnShotsWithTheModelsRecordOfEach) {
    Opname o;
    ASSERT_TRUE(o.opnemer.geschiedenis()) << o.fouten.str();
    o.speel(kPunt, kLangzaamRood);  // training mode off: not recorded
    EXPECT_TRUE(o.g().schoten().empty());

    o.sessie.schakel(true, false);
    o.spel.zetRobuust(true);
    o.speel(kPunt, kLangzaamRood);
    o.spel.zetRobuust(false);
    o.speel(biljart::kStartPositie, kStartSlag);
    const std::vector<geschiedenis::Schot> schoten = o.g().schoten();
    ASSERT_EQ(schoten.size(), 2u);
    // The route and the margin are those of the same shot played by the simulation alone.
    Rekenen gelanceerd(kPunt);
    biljart::lanceer(gelanceerd, kLangzaamRood);
    EXPECT_EQ(schoten[0].patroon,
              training::routeTekst(training::routeVan(biljart::neemSpoorOp(gelanceerd))));
    EXPECT_FALSE(schoten[0].patroon.empty());
    EXPECT_TRUE(schoten[0].punt);
    biljart::MargeOpties club;
    club.spreiding = biljart::kClub;
    ASSERT_TRUE(schoten[0].marge);
    EXPECT_EQ(*schoten[0].marge, biljart::margeVan(Rekenen(kPunt), kLangzaamRood, club).aandeel);
    EXPECT_FALSE(schoten[1].marge);  // plain advice: no margin
    const std::vector<geschiedenis::Sessie> sessies = o.g().sessies();
    ASSERT_EQ(sessies.size(), 1u);
    EXPECT_EQ(sessies[0].zaad, 77u);
    EXPECT_EQ(sessies[0].modus, "training");
    EXPECT_EQ(sessies[0].niveau, "club");
    EXPECT_EQ(o.fouten.str(), "");
}

// One place takes a shot back: the undo of the shot, whatever moved the balls since it ended (a
// replay, the drill's position put back).
TEST(Opnemer, AnUndoTakesTheShotOutAfterAReplayAndAfterTheDrillsPositionCameBack) {
    Opname o;
    o.sessie.zetBibliotheek(training::laadBibliotheek(BILJART_DRILLS_SOURCE));
    o.sessie.schakel(true, false);
    std::optional<spel::Lancering> laatste;
    o.spel.begonnen.luister([&laatste](const spel::Lancering& l) {
        if (l.bron != spel::Bron::herhaling) laatste = l;
    });
    o.speel(kPunt, kLangzaamRood);
    o.spel.herhaal(*laatste);
    while (o.spel.stap()) {
    }
    o.spel.rondAf();
    o.spel.terug();
    EXPECT_TRUE(o.g().schoten().empty());

    ASSERT_TRUE(o.sessie.kies(0));
    const training::Oefening& oefening = o.sessie.bibliotheek().oefeningen[0];
    o.speel(oefening.stand, oefening.slag);
    ASSERT_TRUE(o.sessie.zetTerug());
    ASSERT_EQ(o.g().schoten().size(), 1u);
    EXPECT_EQ(o.g().schoten()[0].oefening, oefening.id);
    o.spel.terug();
    EXPECT_TRUE(o.g().schoten().empty());
    EXPECT_EQ(o.sessie.turf(oefening.id), training::Turf{});
}

TEST(Opnemer, WritesAMatchPlayedToItsEnd) {
    Opname o;
    ASSERT_TRUE(o.sessie.beginWedstrijd({1, 1}, std::nullopt));
    o.speel(kPunt, kLangzaamRood);  // white's point: the target, yellow's last inning
    o.sessie.volgendeBeurt();
    ASSERT_EQ(o.spel.stootbal(), Bal::geel);
    o.speel(biljart::kStartPositie, kStartSlag);  // in the fields: yellow where white starts
    o.sessie.volgendeBeurt();
    ASSERT_FALSE(o.sessie.wedstrijd());
    const std::vector<geschiedenis::Partij> partijen = o.g().partijen();
    ASSERT_EQ(partijen.size(), 1u);
    EXPECT_EQ(partijen[0].doel, 1);
    EXPECT_EQ(partijen[0].beurten, 1);
    EXPECT_EQ(partijen[0].winnaar, 0);
    EXPECT_EQ(partijen[0].spelers[0].wie, "player");
    EXPECT_EQ(partijen[0].spelers[1].wie, "player 2");
    EXPECT_EQ(partijen[0].spelers[0].punten, 1);
    EXPECT_TRUE(o.g().schoten().empty());  // a match's shots are not training mode's
}

}  // namespace
