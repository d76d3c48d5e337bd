// The realistic stroke: strays drawn from the error model at a seed, the same every time; their
// spread is the level's; the model plays the player's own strokes strayed and records both the
// stroke meant and the one played; and a drill's recommended stroke, struck as the realistic
// stroke strikes it, scores as often as its margin says.
#include "echte_stoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "advisors/marge.h"
#include "oefeningen.h"
#include "spel.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Spreiding;

constexpr Slag kMidden{Bal::rood, biljart::kVolRaak, 0.8, {0, 0}};

std::vector<Slag> strays(std::uint64_t zaad, int n, const Spreiding& s = biljart::kClub) {
    std::vector<Slag> uit;
    std::uint64_t k = 0;
    const Rekenen start(biljart::kStartPositie);
    for (int i = 0; i < n; ++i) uit.push_back(training::strooi(kMidden, s, zaad, k, start));
    return uit;
}

TEST(EchteStoot, TheSameSeedGivesTheSameStrays) {
    const std::vector<Slag> a = strays(4821, 50);
    EXPECT_EQ(a, strays(4821, 50));
    const std::vector<Slag> b = strays(4822, 50);
    int anders = 0;
    for (std::size_t i = 0; i < a.size(); ++i) anders += a[i] != b[i];
    EXPECT_EQ(anders, 50);  // another seed, other strays, every one
    // Each stray moves the stroke: aim, tip and speed.
    for (const Slag& s : a) {
        EXPECT_NE(s.richtpunt, kMidden.richtpunt);
        EXPECT_NE(s.tip, kMidden.tip);
        EXPECT_NE(s.vaart, kMidden.vaart);
    }
}

struct Niveau {
    const char* name;
    Spreiding spreiding;
};

void PrintTo(const Niveau& n, std::ostream* os) { *os << n.name; }

class Spread : public testing::TestWithParam<Niveau> {};

// Over n = 10,000 draws the standard deviation of a normal sample is off by a relative standard
// error of 1 / sqrt(2 (n - 1)) = 0.71 %, so 3 % is 4.2 standard errors: a right generator fails
// this once in 40,000 runs per figure. The means lie within 4.5 % of a deviation of zero: their
// standard error is 1 % of it, and 4.5 of them fail once in 150,000 runs per figure.
TEST_P(Spread, OfTenThousandStraysIsTheLevels) {
    const Spreiding& s = GetParam().spreiding;
    constexpr int kN = 10000;
    const std::vector<Slag> a = strays(17, kN, s);
    struct Figuur {
        const char* naam;
        double sigma;
        double (*afwijking)(const Slag&);
    };
    const Figuur figuren[] = {
        {"aim", s.richt, [](const Slag& x) { return x.richtpunt - kMidden.richtpunt; }},
        {"tip x", s.tip, [](const Slag& x) { return x.tip.x - kMidden.tip.x; }},
        {"tip y", s.tip, [](const Slag& x) { return x.tip.y - kMidden.tip.y; }},
        {"speed", s.vaart, [](const Slag& x) { return x.vaart / kMidden.vaart - 1; }},
    };
    for (const Figuur& f : figuren) {
        double som = 0, kwadraten = 0;
        for (const Slag& x : a) {
            som += f.afwijking(x);
            kwadraten += f.afwijking(x) * f.afwijking(x);
        }
        const double gemiddeld = som / kN;
        const double sd = std::sqrt((kwadraten - kN * gemiddeld * gemiddeld) / (kN - 1));
        EXPECT_NEAR(sd / f.sigma, 1, 0.03) << f.naam;
        EXPECT_NEAR(gemiddeld / f.sigma, 0, 0.045) << f.naam;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Spread,
                         testing::Values(Niveau{"strong", biljart::kSterk},
                                         Niveau{"club", biljart::kClub},
                                         Niveau{"beginner", biljart::kBeginner}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EchteStoot, AStrayThatGivesNoStrokeIsPassedOver) {
    // A deviation of twice the speed drags about one stray in 40 below zero speed.
    const Spreiding wild{0, 0, 0.5};
    std::uint64_t k = 0;
    const Rekenen start(biljart::kStartPositie);
    int overgeslagen = 0;
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t voor = k;
        const Slag s = training::strooi(kMidden, wild, 5, k, start);
        EXPECT_GT(s.vaart, 0);
        EXPECT_LE(s.vaart, biljart::kSnelsteSlag);
        overgeslagen += static_cast<int>(k - voor - 1);
    }
    EXPECT_GT(overgeslagen, 0);
}

struct Beschrijving {
    const char* name;
    Slag gespeeld;
    const char* tekst;
};

void PrintTo(const Beschrijving& b, std::ostream* os) { *os << b.name; }

class Words : public testing::TestWithParam<Beschrijving> {};

TEST_P(Words, SayHowTheStrokeStrayed) {
    const Slag bedoeld{Bal::rood, 40, 0.8, {0, 0}};
    EXPECT_EQ(training::beschrijf(bedoeld, GetParam().gespeeld), GetParam().tekst);
}

// Aim 40 is thinner than a full ball (46.5) on the left side: further left is thinner still.
INSTANTIATE_TEST_SUITE_P(
    Cases, Words,
    testing::Values(
        Beschrijving{"exact", {Bal::rood, 40, 0.8, {0, 0}}, "zuiver"},
        Beschrijving{"tooSmallToSay", {Bal::rood, 40.4, 0.802, {0.3, -0.2}}, "zuiver"},
        Beschrijving{"thinner", {Bal::rood, 38, 0.8, {0, 0}}, "0,05 bal dunner"},
        Beschrijving{"thicker", {Bal::rood, 42.6, 0.8, {0, 0}}, "0,06 bal dikker"},
        Beschrijving{
            "tipHigherAndLeft", {Bal::rood, 40, 0.8, {-1.9, -1}}, "tip 1 mm hoger, 2 mm links"},
        Beschrijving{
            "tipLowerAndRight", {Bal::rood, 40, 0.8, {2.9, 3}}, "tip 3 mm lager, 3 mm rechts"},
        Beschrijving{"harder", {Bal::rood, 40, 0.824, {0, 0}}, "3 % harder"},
        Beschrijving{"softer", {Bal::rood, 40, 0.76, {0, 0}}, "5 % zachter"},
        Beschrijving{
            "all", {Bal::rood, 38, 0.824, {0, -1}}, "0,05 bal dunner, tip 1 mm hoger, 3 % harder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EchteStoot, ADragShotTurnsAndChangesSpeed) {
    const biljart::Sleepschot bedoeld{{500, 254.7}, 0.5};
    const biljart::Punt wit{208.7, 254.7};
    std::uint64_t k = 0;
    double kwadraten = 0, snelheid = 0;
    constexpr int kN = 4000;
    for (int i = 0; i < kN; ++i) {
        const biljart::Sleepschot s = training::strooi(bedoeld, wit, 100, biljart::kClub, 3, k);
        const double hoek = std::atan2(s.eind.y - wit.y, s.eind.x - wit.x);
        kwadraten += hoek * hoek;
        snelheid += (s.vaart / 0.5 - 1) * (s.vaart / 0.5 - 1);
        // Only turned: as far from the cue ball as meant.
        EXPECT_NEAR(std::hypot(s.eind.x - wit.x, s.eind.y - wit.y), 500 - 208.7, 1e-9);
    }
    // At 100 px an aim stray of 2 slider px turns the line by 2 * 0.4337 * asin(0.09) / 9
    // = 0.00868 rad; over 4,000 draws the deviation's relative standard error is 1.1 %.
    EXPECT_NEAR(std::sqrt(kwadraten / kN) / (2 * biljart::kRichtHelling * std::asin(0.09) / 9), 1,
                0.05);
    EXPECT_NEAR(std::sqrt(snelheid / kN) / 0.05, 1, 0.05);
}

void speelUit(spel::Spel& spel) {
    while (spel.stap()) {
    }
    spel.rondAf();
}

// The model with the realistic stroke hooked in, drawing from one seed as the window does.
struct Gestoord {
    spel::Spel spel;
    std::uint64_t k = 0;
    Gestoord() {
        spel.verstoring = [this](const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
            if (const auto* s = std::get_if<Slag>(&bedoeld)) {
                return spel::Gespeeld(
                    training::strooi(*s, biljart::kClub, 99, k, Rekenen(spel.rollen.velden(van))));
            }
            const biljart::Punt wit = biljart::punt(van, Bal::wit);
            return spel::Gespeeld(training::strooi(std::get<biljart::Sleepschot>(bedoeld), wit, 100,
                                                   biljart::kClub, 99, k));
        };
    }
};

TEST(EchteStoot, TheModelPlaysThePlayersStrokesStrayedAndKeepsBoth) {
    Gestoord g;
    std::vector<spel::Lancering> begonnen;
    std::vector<spel::SchotKlaar> klaar;
    g.spel.begonnen.luister([&](const spel::Lancering& l) { begonnen.push_back(l); });
    g.spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar.push_back(k); });

    g.spel.speel(kMidden, spel::Bron::speler);
    speelUit(g.spel);
    ASSERT_EQ(begonnen.size(), 1u);
    std::uint64_t k = 0;
    const Slag verwacht =
        training::strooi(kMidden, biljart::kClub, 99, k, Rekenen(biljart::kStartPositie));
    EXPECT_EQ(std::get<Slag>(begonnen[0].bedoeld), kMidden);
    EXPECT_EQ(std::get<Slag>(begonnen[0].gespeeld), verwacht);
    EXPECT_EQ(std::get<Slag>(klaar[0].bedoeld), kMidden);
    EXPECT_EQ(std::get<Slag>(klaar[0].gespeeld), verwacht);
    // Launched as the strayed stroke launches.
    Rekenen zelf(biljart::kStartPositie);
    biljart::lanceer(zelf, verwacht);
    EXPECT_EQ(begonnen[0].toestand.wvx, zelf.wvx);
    EXPECT_EQ(begonnen[0].toestand.wvy, zelf.wvy);
    // The undo puts back the aim the player set.
    g.spel.terug();
    EXPECT_EQ(g.spel.ongedaan.richtpunt, kMidden.richtpunt);

    // The demo's shots and replays play as they are.
    g.spel.speel(kMidden, spel::Bron::demo);
    speelUit(g.spel);
    EXPECT_EQ(std::get<Slag>(begonnen[1].gespeeld), kMidden);
    g.spel.herhaal(begonnen[0]);
    speelUit(g.spel);
    EXPECT_EQ(std::get<Slag>(begonnen[2].gespeeld), verwacht);
    EXPECT_EQ(klaar[2].naar, klaar[0].naar);  // the strayed shot again, to the bit
    EXPECT_EQ(g.k, 1u);                       // one stray drawn in all

    // A drag shot strays too.
    g.spel.rek.starten(biljart::kStartPositie);
    g.spel.sleep.eind = {500, 254.7};
    g.spel.speelSleep(spel::Bron::speler);
    speelUit(g.spel);
    const auto& sleep = std::get<biljart::Sleepschot>(begonnen[3].gespeeld);
    EXPECT_EQ(std::get<biljart::Sleepschot>(begonnen[3].bedoeld).eind, (biljart::Punt{500, 254.7}));
    EXPECT_NE(sleep.eind, (biljart::Punt{500, 254.7}));
    EXPECT_EQ(g.k, 2u);
}

// The success rate of n = 1,000 realistic strokes and the margin over m = 4,096 near misses
// both estimate the chance that a club player's stroke scores the point. Each is a binomial
// share; their difference has a standard error of sqrt(p (1 - p) (1/n + 1/m)), at most 0.0177
// (at p = 0.5), so 0.05 is 2.8 standard errors: a right stroke passes with probability 0.995 for
// each drill. The two drills: the library's first, and the one with the smallest margin.
TEST(EchteStoot, StrokesOfADrillScoreAsOftenAsItsMarginSays) {
    const training::Bibliotheek bieb = training::laadBibliotheek(BILJART_DRILLS_SOURCE);
    ASSERT_FALSE(bieb.oefeningen.empty());
    std::vector<const training::Oefening*> drills{&bieb.oefeningen.front()};
    const training::Oefening* krapste = &bieb.oefeningen.front();
    for (const training::Oefening& o : bieb.oefeningen) {
        if (o.marge < krapste->marge) krapste = &o;
    }
    drills.push_back(krapste);
    for (const training::Oefening* o : drills) {
        SCOPED_TRACE(o->id);
        biljart::MargeOpties fijn;
        fijn.monsters = biljart::kMeesteMonsters;
        const double marge = biljart::margeVan(Rekenen(o->stand), o->slag, fijn).aandeel;
        Gestoord g;
        constexpr int kN = 1000;
        for (int i = 0; i < kN; ++i) {
            ASSERT_TRUE(g.spel.leg(o->stand));
            g.spel.speel(o->slag, spel::Bron::speler);
            speelUit(g.spel);
        }
        EXPECT_EQ(g.k, static_cast<std::uint64_t>(kN));  // one stray a stroke
        EXPECT_NEAR(static_cast<double>(g.spel.telling.driebanders) / kN, marge, 0.05);
    }
}

}  // namespace
