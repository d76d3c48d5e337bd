// The game model played without a window: a shot's events in order and with their content, the
// three counters as the window has always counted them, undo and reset, and what a search does
// to the undo.
#include "spel.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "patroon.h"
#include "spoor.h"
#include "uitspelen.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;
using spel::Bron;
using spel::Spel;

constexpr Stand kStart = biljart::kStartPositie;
// Red at aim 11, speed 0.49, centre tip: a three-cushion point here, a carom only there.
constexpr Stand kDriebander = {411, 137, 378, 287, 172, 347};
constexpr Stand kCarambole = {200, 152, 703, 196, 254, 134};
constexpr Slag kLangzaamRood{Bal::rood, 11, 0.49, {0, 0}};
constexpr Slag kStartSlag{Bal::rood, biljart::kVolRaak, 1, {0, 0}};

// Plays a launched shot to rest through the model, as the window's ticks do.
long speelUit(Spel& spel) {
    long stappen = 0;
    while (spel.stap()) ++stappen;
    spel.rondAf();
    return stappen + 1;
}

// Everything a listener hears, in order.
struct Logboek {
    std::vector<std::string> volgorde;
    std::vector<spel::Lancering> begonnen;
    std::vector<long> stappen;
    std::vector<Stand> standen;
    std::vector<spel::SchotKlaar> klaar;
    std::vector<spel::Plaatsing> geplaatst;

    explicit Logboek(Spel& spel) {
        spel.begonnen.luister([this](const spel::Lancering& l) {
            volgorde.push_back("begonnen");
            begonnen.push_back(l);
        });
        spel.gestapt.luister([this](const spel::StapGezet& s) {
            if (volgorde.empty() || volgorde.back() != "gestapt") volgorde.push_back("gestapt");
            stappen.push_back(s.stap);
            standen.push_back(s.stand);
        });
        spel.klaar.luister([this](const spel::SchotKlaar& k) {
            volgorde.push_back("klaar");
            klaar.push_back(k);
        });
        spel.geplaatst.luister([this](const spel::BallenGeplaatst& g) {
            volgorde.push_back("geplaatst");
            geplaatst.push_back(g.hoe);
        });
    }
};

TEST(Spel, AShotTellsItsListenersWhatWasPlayedEachStepAndWhatItScored) {
    Spel spel;
    Logboek log(spel);
    // The same shot on the simulation alone.
    Rekenen alleen(kStart);
    biljart::lanceer(alleen, kStartSlag);
    const Rekenen gelanceerd = alleen;
    std::vector<Stand> standen;
    const long stappen = biljart::speelUit(alleen, standen);

    spel.speel(kStartSlag, Bron::speler);
    EXPECT_TRUE(spel.rolt());
    EXPECT_EQ(speelUit(spel), stappen);
    EXPECT_FALSE(spel.rolt());

    EXPECT_EQ(log.volgorde, (std::vector<std::string>{"begonnen", "gestapt", "klaar"}));
    ASSERT_EQ(log.begonnen.size(), 1u);
    const spel::Lancering& l = log.begonnen[0];
    EXPECT_EQ(std::get<Slag>(l.gespeeld), kStartSlag);
    EXPECT_EQ(l.van, kStart);
    EXPECT_EQ(l.bron, Bron::speler);
    EXPECT_EQ(l.stootbal, Bal::wit);
    EXPECT_EQ(l.toestand.wvx, gelanceerd.wvx);
    EXPECT_EQ(l.toestand.wvy, gelanceerd.wvy);
    EXPECT_EQ(l.toestand.starthoek, gelanceerd.starthoek);
    EXPECT_EQ(l.toestand.u, gelanceerd.u);

    ASSERT_EQ(static_cast<long>(log.stappen.size()), stappen);
    for (long i = 0; i < stappen; ++i) EXPECT_EQ(log.stappen[i], i + 1);
    EXPECT_EQ(log.standen, standen);

    ASSERT_EQ(log.klaar.size(), 1u);
    const spel::SchotKlaar& k = log.klaar[0];
    EXPECT_EQ(k.van, kStart);
    EXPECT_EQ(k.naar, standen.back());
    EXPECT_EQ(k.stappen, stappen);
    EXPECT_EQ(k.bron, Bron::speler);
    EXPECT_EQ(k.uitslag.raaktband, alleen.raaktband);
    EXPECT_EQ(k.uitslag.raaktrood, alleen.raaktrood);
    EXPECT_EQ(k.uitslag.raaktgeel, alleen.raaktgeel);
    EXPECT_EQ(k.uitslag.carambole, alleen.carambole());
    EXPECT_EQ(k.uitslag.driebander, alleen.driebander);
    // The simulation's counters are clear for the next shot.
    EXPECT_EQ(spel.rek.raaktrood + spel.rek.raaktgeel + spel.rek.raaktband, 0);
}

// The launch tells the shot ahead, and the end the shot as played: both the track the same shot
// leaves on the simulation alone, the end's pattern read from it, and, with robust advice, the
// margin of the stroke meant.
TEST(Spel, AShotComesWithTheModelsOwnRecordOfIt) {
    for (const bool robuust : {false, true}) {
        Spel spel;
        spel.zetRobuust(robuust);
        std::optional<spel::Lancering> lancering;
        std::optional<spel::SchotKlaar> klaar;
        spel.begonnen.luister([&](const spel::Lancering& l) { lancering = l; });
        spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar = k; });
        spel.rek.starten(kDriebander);
        spel.speel(kLangzaamRood, Bron::speler);
        speelUit(spel);
        Rekenen alleen(kDriebander);
        biljart::lanceer(alleen, kLangzaamRood);
        const biljart::Spoor spoor = biljart::neemSpoorOp(alleen);
        for (const biljart::Spoor* s : {lancering->spoor.get(), klaar->verloop.get()}) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->begin, spoor.begin);
            EXPECT_EQ(s->standen, spoor.standen);
            ASSERT_EQ(s->banden.size(), spoor.banden.size());
            for (std::size_t i = 0; i < spoor.banden.size(); ++i) {
                EXPECT_EQ(s->banden[i].stap, spoor.banden[i].stap);
                EXPECT_EQ(s->banden[i].kussen, spoor.banden[i].kussen);
            }
            EXPECT_EQ(s->balContacten.size(), spoor.balContacten.size());
            EXPECT_EQ(s->tweedeBalStap, spoor.tweedeBalStap);
            EXPECT_EQ(s->driebander, spoor.driebander);
        }
        EXPECT_EQ(klaar->patroon, biljart::patroon(spoor));
        EXPECT_FALSE(klaar->patroon.empty());
        EXPECT_EQ(klaar->marge.has_value(), robuust);
        EXPECT_EQ(lancering->marge.has_value(), robuust);
        if (robuust) {
            const biljart::Marge m = spel.margeVan(kDriebander, kLangzaamRood, *spel.robuust());
            EXPECT_EQ(klaar->marge->raak, m.raak);
            EXPECT_EQ(lancering->marge->raak, m.raak);
        }
    }
}

TEST(Spel, NothingStartsUnderARunningShot) {
    Spel spel;
    spel.speel(kStartSlag, Bron::speler);
    const Rekenen tijdens = spel.rek;
    spel.speel(kLangzaamRood, Bron::speler);
    spel.speelSleep(Bron::speler);
    EXPECT_FALSE(spel.plaats(Bal::geel, {400, 300}));
    EXPECT_EQ(spel.rek.wvx, tijdens.wvx);
    EXPECT_EQ(spel.rek.gx, tijdens.gx);
}

// The counters after each step of a game, as the window has always shown them.
struct Zet {
    enum class Soort { schot, terug, reset } soort;
    Stand stand;  // where a shot starts
    Slag slag;
    int caramboles, driebanders, beurten;
};

struct Partij {
    const char* name;
    std::vector<Zet> zetten;
};

void PrintTo(const Partij& p, std::ostream* os) { *os << p.name; }

class Telling : public testing::TestWithParam<Partij> {};

TEST_P(Telling, CountsCaromsPointsAndTurnsAsTheWindowAlwaysHas) {
    Spel spel;
    int stap = 0;
    Stand laatsteBegin{};
    for (const Zet& z : GetParam().zetten) {
        SCOPED_TRACE(stap++);
        switch (z.soort) {
            case Zet::Soort::schot:
                spel.rek.starten(z.stand);
                laatsteBegin = z.stand;
                spel.speel(z.slag, Bron::speler);
                speelUit(spel);
                break;
            case Zet::Soort::terug:
                spel.terug();
                EXPECT_EQ(spel.stand(), laatsteBegin);
                break;
            case Zet::Soort::reset:
                spel.reset();
                EXPECT_EQ(spel.stand(), kStart);
                break;
        }
        EXPECT_EQ(spel.telling.caramboles, z.caramboles);
        EXPECT_EQ(spel.telling.driebanders, z.driebanders);
        EXPECT_EQ(spel.telling.beurten, z.beurten);
    }
}

using S = Zet::Soort;
INSTANTIATE_TEST_SUITE_P(
    Games, Telling,
    testing::Values(Partij{"startShotIsATurn", {{S::schot, kStart, kStartSlag, 0, 0, 1}}},
                    Partij{"caromIsNoTurn", {{S::schot, kCarambole, kLangzaamRood, 1, 0, 0}}},
                    Partij{"pointIsACarom", {{S::schot, kDriebander, kLangzaamRood, 1, 1, 0}}},
                    Partij{"undoKeepsTheCounts",
                           {{S::schot, kDriebander, kLangzaamRood, 1, 1, 0},
                            {S::terug, {}, {}, 1, 1, 0},
                            {S::schot, kStart, kStartSlag, 1, 1, 1},
                            {S::terug, {}, {}, 1, 1, 1}}},
                    Partij{"resetStartsAgain",
                           {{S::schot, kCarambole, kLangzaamRood, 1, 0, 0},
                            {S::schot, kStart, kStartSlag, 1, 0, 1},
                            {S::reset, {}, {}, 0, 0, 0},
                            {S::schot, kDriebander, kLangzaamRood, 1, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Spel, TheCountersAnnounceEachChangeInTheirOrder) {
    Spel spel;
    std::vector<spel::Telling::Teller> gehoord;
    spel.telling.gewijzigd.luister([&](spel::Telling::Teller t) { gehoord.push_back(t); });
    spel.rek.starten(kDriebander);
    spel.speel(kLangzaamRood, Bron::speler);
    speelUit(spel);
    using T = spel::Telling::Teller;
    EXPECT_EQ(gehoord, (std::vector<T>{T::caramboles, T::driebanders}));
    gehoord.clear();
    spel.reset();
    EXPECT_EQ(gehoord, (std::vector<T>{T::caramboles, T::driebanders, T::beurten}));
}

TEST(Spel, AReplayPlaysTheShotAgainToTheBitCountsNothingAndMovesNothing) {
    Spel spel;
    std::optional<spel::Lancering> laatste;
    std::optional<spel::SchotKlaar> klaar;
    spel.begonnen.luister([&](const spel::Lancering& l) {
        if (l.bron != Bron::herhaling) laatste = l;
    });
    spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar = k; });
    spel.rek.starten(kDriebander);
    spel.speel(kLangzaamRood, Bron::speler);
    speelUit(spel);
    const Stand einde = spel.stand();
    spel.terug();
    const Rekenen voor = spel.rek;
    ASSERT_TRUE(laatste);
    spel.herhaal(*laatste);
    speelUit(spel);
    EXPECT_EQ(klaar->bron, Bron::herhaling);
    EXPECT_EQ(klaar->naar, einde);
    EXPECT_TRUE(klaar->uitslag.driebander);
    EXPECT_EQ(spel.stand(), kDriebander);  // where the undo put the balls
    EXPECT_EQ(spel.rek.wxt, voor.wxt);     // and the undo's snapshot as it was
    EXPECT_EQ(spel.rek.hr, voor.hr);
    EXPECT_EQ(spel.telling.driebanders, 1);
    EXPECT_EQ(spel.telling.caramboles, 1);
}

TEST(Spel, UndoPutsBackTheBallsAndTheObjectBallOfTheLastShot) {
    Spel spel;
    spel.rek.starten(kDriebander);
    spel.speel(kLangzaamRood, Bron::speler);
    speelUit(spel);
    spel.kiesDoel(Bal::geel);
    EXPECT_EQ(spel.terug(), 11);
    EXPECT_EQ(spel.stand(), kDriebander);
    EXPECT_EQ(spel.richten().doel, Bal::rood);
    // A drag shot has no aim position: its undo answers 0.
    spel.speelSleep(Bron::speler);
    speelUit(spel);
    EXPECT_EQ(spel.terug(), 0);
}

// The undo scores the balls it put back as the window always has: a turn, taken off first, so
// every count is as it was, and the turns' count is told once.
TEST(Spel, TheUndoLeavesEveryCountAsItWasAndTellsTheTurns) {
    for (const Stand& van : {kDriebander, kCarambole, kStart}) {
        Spel spel;
        spel.rek.starten(van);
        spel.speel(kLangzaamRood, Bron::speler);
        speelUit(spel);
        const spel::Telling voor = spel.telling;
        std::vector<spel::Telling::Teller> gehoord;
        spel.telling.gewijzigd.luister(
            [&gehoord](spel::Telling::Teller t) { gehoord.push_back(t); });
        ASSERT_TRUE(spel.terug());
        EXPECT_EQ(spel.telling.caramboles, voor.caramboles);
        EXPECT_EQ(spel.telling.driebanders, voor.driebanders);
        EXPECT_EQ(spel.telling.beurten, voor.beurten);
        EXPECT_EQ(gehoord, std::vector<spel::Telling::Teller>{spel::Telling::Teller::beurten});
    }
}

// What the window and the session set from outside, the model tells its listeners; with the hand
// work off it refuses the undo, the reset and placing balls.
TEST(Spel, TellsTheAimTheLevelTheAdviceAndTheHandWorkAndHoldsToTheHandWork) {
    Spel spel;
    std::vector<std::string> gehoord;
    spel.gericht.luister([&](const spel::Richten& r) {
        gehoord.push_back("aim " + std::to_string(r.richtpunt()) + " " + std::to_string(r.vaart) +
                          (r.doel == Bal::rood ? " red" : " other"));
    });
    spel.niveauGewijzigd.luister([&](biljart::Niveau) { gehoord.push_back("level"); });
    spel.robuustGewijzigd.luister([&](bool aan) { gehoord.push_back(aan ? "robust" : "plain"); });
    spel.handwerkGewijzigd.luister([&](bool aan) { gehoord.push_back(aan ? "hand" : "no hand"); });
    spel.kiesDoel(Bal::geel);
    spel.schuifRicht(2);
    spel.zetVaart(0.5);
    spel.zetNiveau(biljart::Niveau::sterk);
    spel.zetRobuust(true);
    EXPECT_EQ(spel.robuust()->spreiding.richt, biljart::spreidingVan(biljart::Niveau::sterk).richt);
    spel.zetHandwerk(false);
    EXPECT_EQ(gehoord, (std::vector<std::string>{
                           "aim 46.500000 1.000000 other", "aim 48.500000 1.000000 other",
                           "aim 48.500000 0.500000 other", "level", "robust", "no hand"}));
    spel.speel(kStartSlag, Bron::speler);
    speelUit(spel);
    EXPECT_FALSE(spel.terug());
    EXPECT_FALSE(spel.reset());
    EXPECT_FALSE(spel.plaats(Bal::rood, {300, 200}));
    spel.zetHandwerk(true);
    EXPECT_TRUE(spel.terug());
    EXPECT_TRUE(spel.reset());
}

TEST(Spel, ASearchTakesTheUndosSnapshotAsEverySearchHas) {
    Spel spel;
    spel.rek.starten(kDriebander);
    spel.speel(kLangzaamRood, Bron::speler);
    speelUit(spel);
    const Stand na = spel.stand();
    spel.kiesDoel(Bal::geel);
    spel.schuifRicht(30);  // aim 76.5
    spel.tipKaart();
    // An undo after the search puts back where the search started, not the shot.
    spel.kiesDoel(Bal::rood);
    EXPECT_EQ(spel.terug(), 76.5);
    EXPECT_EQ(spel.richten().doel, Bal::geel);
    EXPECT_EQ(spel.stand(), na);
}

TEST(Spel, PlacingABallFollowsTheRuleAndIsAnnounced) {
    Spel spel;
    Logboek log(spel);
    EXPECT_FALSE(spel.plaats(Bal::rood, {208.7, 240}));  // on white
    EXPECT_FALSE(spel.plaats(Bal::rood, {47, 200}));     // on the cushion line
    EXPECT_TRUE(log.geplaatst.empty());
    EXPECT_TRUE(spel.plaats(Bal::rood, {400, 300}));
    EXPECT_EQ(spel.bal(Bal::rood), (biljart::Punt{400, 300}));
    EXPECT_EQ(log.geplaatst, (std::vector<spel::Plaatsing>{spel::Plaatsing::hand}));
}

}  // namespace
