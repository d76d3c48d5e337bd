// Balls by role: the same shots with the yellow ball as the cue ball, from the position with
// white and yellow exchanged, give the same paths and scores with the colours exchanged.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "spel.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;

Stand verwissel(Stand s) {
    const biljart::Punt w = biljart::punt(s, Bal::wit);
    biljart::zet(s, Bal::wit, biljart::punt(s, Bal::geel));
    biljart::zet(s, Bal::geel, w);
    return s;
}

Bal verwissel(Bal b) {
    if (b == Bal::rood) return b;
    return b == Bal::wit ? Bal::geel : Bal::wit;
}

struct Gespeeld {
    spel::SchotKlaar klaar;
    biljart::Spoor spoor;
};

// Plays `slag` (or, without one, a drag towards `eind`) from `stand` with `stootbal` as cue
// ball, through the model.
Gespeeld speel(const Stand& stand, Bal stootbal, std::optional<Slag> slag, biljart::Punt eind) {
    spel::Spel spel(stand);
    spel.kiesStootbal(stootbal);
    std::optional<biljart::Spoor> spoor;
    std::optional<spel::SchotKlaar> klaar;
    spel.begonnen.luister([&](const spel::Lancering& l) { spoor = spel.spoorVan(l.toestand); });
    spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar = k; });
    if (slag) {
        spel.speel(*slag, spel::Bron::speler);
    } else {
        spel.sleepNaar(eind);
        spel.speelSleep(spel::Bron::speler);
    }
    while (spel.stap()) {
    }
    spel.rondAf();
    return {*klaar, *spoor};
}

struct Schot {
    const char* name;
    Stand stand;
    std::optional<Slag> slag;  // with white as the cue ball; none: a drag
    biljart::Punt eind;
};

void PrintTo(const Schot& s, std::ostream* os) { *os << s.name; }

class GeelAlsStootbal : public testing::TestWithParam<Schot> {};

TEST_P(GeelAlsStootbal, PlaysTheSameShotWithTheColoursExchanged) {
    const Schot& c = GetParam();
    const Gespeeld wit = speel(c.stand, Bal::wit, c.slag, c.eind);
    std::optional<Slag> slagGeel = c.slag;
    if (slagGeel) slagGeel->doel = verwissel(slagGeel->doel);
    const Gespeeld geel = speel(verwissel(c.stand), Bal::geel, slagGeel, c.eind);

    EXPECT_EQ(geel.klaar.stootbal, Bal::geel);
    EXPECT_EQ(geel.klaar.van, verwissel(wit.klaar.van));
    EXPECT_EQ(geel.klaar.naar, verwissel(wit.klaar.naar));
    EXPECT_EQ(geel.klaar.stappen, wit.klaar.stappen);
    EXPECT_EQ(geel.klaar.uitslag.raaktband, wit.klaar.uitslag.raaktband);
    EXPECT_EQ(geel.klaar.uitslag.raaktrood, wit.klaar.uitslag.raaktrood);
    EXPECT_EQ(geel.klaar.uitslag.raaktgeel, wit.klaar.uitslag.raaktgeel);
    EXPECT_EQ(geel.klaar.uitslag.carambole, wit.klaar.uitslag.carambole);
    EXPECT_EQ(geel.klaar.uitslag.driebander, wit.klaar.uitslag.driebander);

    ASSERT_EQ(geel.spoor.standen.size(), wit.spoor.standen.size());
    for (std::size_t i = 0; i < wit.spoor.standen.size(); ++i) {
        ASSERT_EQ(geel.spoor.standen[i], verwissel(wit.spoor.standen[i])) << "step " << i + 1;
    }
    ASSERT_EQ(geel.spoor.balContacten.size(), wit.spoor.balContacten.size());
    for (std::size_t i = 0; i < wit.spoor.balContacten.size(); ++i) {
        EXPECT_EQ(geel.spoor.balContacten[i].a, verwissel(wit.spoor.balContacten[i].a));
        EXPECT_EQ(geel.spoor.balContacten[i].b, verwissel(wit.spoor.balContacten[i].b));
        EXPECT_EQ(geel.spoor.balContacten[i].stap, wit.spoor.balContacten[i].stap);
    }
    EXPECT_EQ(geel.spoor.banden.size(), wit.spoor.banden.size());
    EXPECT_EQ(geel.spoor.driebander, wit.spoor.driebander);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, GeelAlsStootbal,
    testing::Values(
        Schot{"startShot", biljart::kStartPositie, Slag{Bal::rood, 46.5, 1, {0, 0}}, {}},
        Schot{"point", {411, 137, 378, 287, 172, 347}, Slag{Bal::rood, 11, 0.49, {0, 0}}, {}},
        Schot{"carom", {200, 152, 703, 196, 254, 134}, Slag{Bal::rood, 11, 0.49, {0, 0}}, {}},
        Schot{"atTheOtherBallWithSpin",
              biljart::kStartPositie,
              Slag{Bal::geel, 30, 0.8, {12, -8}},
              {}},
        Schot{"drag", biljart::kStartPositie, std::nullopt, {420, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rollen, TheCueBallKeepsItsPlaceAndTheObjectBallMoves) {
    spel::Spel spel;
    spel.kiesDoel(Bal::geel);
    spel.kiesStootbal(Bal::geel);
    EXPECT_EQ(spel.stand(), biljart::kStartPositie);  // no ball moved
    EXPECT_EQ(spel.richten().doel, Bal::wit);         // yellow plays, so white is the object ball
    EXPECT_EQ(spel.bal(Bal::geel), (biljart::Punt{spel.rek.wx, spel.rek.wy}));
    EXPECT_EQ(spel.bal(Bal::wit), (biljart::Punt{spel.rek.gx, spel.rek.gy}));
    spel.kiesStootbal(Bal::wit);
    EXPECT_EQ(spel.stand(), biljart::kStartPositie);
    EXPECT_EQ(spel.bal(Bal::wit), (biljart::Punt{spel.rek.wx, spel.rek.wy}));
}

// The window redraws the aim panel on this event, so it must come for every change of the cue
// ball, after the object ball has moved on, and never for a choice that changes nothing.
TEST(Rollen, ListenersHearEveryChangeOfTheCueBallOnly) {
    spel::Spel spel;
    std::vector<std::pair<Bal, Bal>> gehoord;  // the new cue ball, the object ball then
    spel.stootbalGekozen.luister([&](Bal b) { gehoord.emplace_back(b, spel.richten().doel); });
    spel.kiesDoel(Bal::geel);
    spel.kiesStootbal(Bal::geel);
    spel.kiesStootbal(Bal::geel);  // already the cue ball
    spel.kiesStootbal(Bal::rood);  // never a cue ball
    spel.kiesStootbal(Bal::wit);
    spel.speel(Slag{Bal::rood, 46.5, 1, {0, 0}}, spel::Bron::speler);
    spel.kiesStootbal(Bal::geel);  // not under a running shot
    EXPECT_EQ(gehoord,
              (std::vector<std::pair<Bal, Bal>>{{Bal::geel, Bal::wit}, {Bal::wit, Bal::geel}}));
}

}  // namespace
