// The game model on the chosen table: a switch is told and keeps the balls, the real table plays
// the shots, the searches and the undo, and the standard table after a switch back plays to the
// bit as a game that never left it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "advisors/zoeken.h"
#include "echte_maten.h"
#include "maak_tafel.h"
#include "spel.h"

namespace {

using biljart::Bal;
using biljart::Slag;
using biljart::Stand;
using biljart::TafelSoort;
using spel::Bron;
using spel::Spel;

constexpr Stand kStart = biljart::kStartPositie;
constexpr Slag kStartSlag{Bal::rood, biljart::kVolRaak, 1, {0, 0}};
constexpr Slag kMetEffect{Bal::rood, 40, 0.8, {6, -4}};

// Plays a launched shot to rest through the model, as the window's ticks do.
long speelUit(Spel& spel) {
    long stappen = 1;
    while (spel.stap()) ++stappen;
    spel.rondAf();
    return stappen;
}

// The same stroke on a real table of its own: its 20 ms frames, where the balls stop, and what
// it scored.
struct Alleen {
    long frames;
    Stand naar;
    biljart::Tellers tellers;
};
Alleen opEchteTafel(const Stand& van, const Slag& slag) {
    const std::unique_ptr<biljart::Tafel> tafel = biljart::maakTafel(TafelSoort::echt, van);
    biljart::lanceer(*tafel, slag);
    const long frames = tafel->speelUit();
    return {frames, tafel->stand(), tafel->tellers()};
}

TEST(TafelKeuze, ASwitchIsToldKeepsTheBallsAndIsRefusedUnderARunningShot) {
    Spel spel;
    std::vector<TafelSoort> gemeld;
    spel.tafelGewijzigd.luister([&](TafelSoort s) { gemeld.push_back(s); });
    EXPECT_EQ(spel.tafelSoort(), TafelSoort::standaard);

    EXPECT_TRUE(spel.kiesTafel(TafelSoort::echt));
    EXPECT_EQ(spel.tafelSoort(), TafelSoort::echt);
    EXPECT_EQ(spel.tafel().soort(), TafelSoort::echt);
    EXPECT_EQ(spel.stand(), kStart);
    EXPECT_EQ(gemeld, std::vector<TafelSoort>{TafelSoort::echt});

    spel.speel(kStartSlag, Bron::speler);
    EXPECT_FALSE(spel.kiesTafel(TafelSoort::standaard));
    EXPECT_EQ(spel.tafelSoort(), TafelSoort::echt);
    speelUit(spel);
    const Stand naar = spel.stand();
    EXPECT_TRUE(spel.kiesTafel(TafelSoort::standaard));
    EXPECT_EQ(spel.stand(), naar);
    EXPECT_EQ(gemeld, (std::vector<TafelSoort>{TafelSoort::echt, TafelSoort::standaard}));
}

// Whichever ball strikes, the shot is the real table's own: its frames, where the balls stop,
// what it scored.
TEST(TafelKeuze, TheRealTablePlaysTheShotFrameByFrame) {
    for (const Slag& slag : {kStartSlag, kMetEffect}) {
        Spel spel;
        ASSERT_TRUE(spel.kiesTafel(TafelSoort::echt));
        std::optional<spel::SchotKlaar> klaar;
        spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar = k; });
        spel.speel(slag, Bron::speler);
        const long frames = speelUit(spel);

        const Alleen alleen = opEchteTafel(kStart, slag);
        EXPECT_EQ(frames, alleen.frames);
        EXPECT_EQ(spel.stand(), alleen.naar);
        ASSERT_TRUE(klaar.has_value());
        EXPECT_EQ(klaar->stappen, alleen.frames);
        EXPECT_EQ(klaar->naar, alleen.naar);
        EXPECT_EQ(klaar->uitslag.raaktband, alleen.tellers.raaktband);
        EXPECT_EQ(klaar->uitslag.raaktrood, alleen.tellers.raaktrood);
        EXPECT_EQ(klaar->uitslag.raaktgeel, alleen.tellers.raaktgeel);
        EXPECT_EQ(klaar->uitslag.driebander, alleen.tellers.driebander);
        ASSERT_NE(klaar->verloop, nullptr);
        EXPECT_EQ(klaar->verloop->standen.back(), alleen.naar);
    }
}

TEST(TafelKeuze, TheStandardTableAfterASwitchBackPlaysAsIfItNeverLeft) {
    Spel nooit;
    nooit.speel(kMetEffect, Bron::speler);
    const long stappen = speelUit(nooit);

    Spel terug;
    ASSERT_TRUE(terug.kiesTafel(TafelSoort::echt));
    terug.speel(kStartSlag, Bron::speler);
    speelUit(terug);
    ASSERT_TRUE(terug.reset());
    ASSERT_TRUE(terug.kiesTafel(TafelSoort::standaard));
    terug.speel(kMetEffect, Bron::speler);
    EXPECT_EQ(speelUit(terug), stappen);
    EXPECT_EQ(terug.stand(), nooit.stand());
    EXPECT_EQ(terug.rek.wvx, nooit.rek.wvx);
    EXPECT_EQ(terug.rek.u, nooit.rek.u);
}

TEST(TafelKeuze, TheHintSearchesTheRealTable) {
    Spel spel;
    ASSERT_TRUE(spel.kiesTafel(TafelSoort::echt));
    const Slag gevonden = spel.zoekSchot();
    const std::unique_ptr<biljart::Tafel> alleen = biljart::maakTafel(TafelSoort::echt, kStart);
    const Slag verwacht = biljart::hintdoe(*alleen, Bal::rood);
    EXPECT_EQ(gevonden, verwacht);
    // A search moves no ball; the shot it found scores there.
    EXPECT_EQ(spel.stand(), kStart);
    spel.speel(gevonden, Bron::speler);
    std::optional<spel::SchotKlaar> klaar;
    spel.klaar.luister([&](const spel::SchotKlaar& k) { klaar = k; });
    speelUit(spel);
    ASSERT_TRUE(klaar.has_value());
    EXPECT_TRUE(klaar->uitslag.carambole);
}

TEST(TafelKeuze, TheUndoAndTheReplayWorkOnTheRealTableAndAReplayStaysOnItsTable) {
    Spel spel;
    ASSERT_TRUE(spel.kiesTafel(TafelSoort::echt));
    std::optional<spel::Lancering> lancering;
    spel.begonnen.luister([&](const spel::Lancering& l) { lancering = l; });
    spel.speel(kMetEffect, Bron::speler);
    speelUit(spel);
    const Stand naar = spel.stand();
    ASSERT_TRUE(lancering.has_value());

    ASSERT_TRUE(spel.terug().has_value());
    EXPECT_EQ(spel.stand(), kStart);

    std::optional<spel::SchotKlaar> herhaald;
    spel.klaar.luister([&](const spel::SchotKlaar& k) { herhaald = k; });
    ASSERT_TRUE(spel.herhaal(*lancering));
    speelUit(spel);
    ASSERT_TRUE(herhaald.has_value());
    EXPECT_EQ(herhaald->naar, naar);
    // A replay shows a shot; it moves nothing.
    EXPECT_EQ(spel.stand(), kStart);

    ASSERT_TRUE(spel.kiesTafel(TafelSoort::standaard));
    EXPECT_FALSE(spel.kanHerhalen(*lancering));
    EXPECT_FALSE(spel.herhaal(*lancering));
    EXPECT_FALSE(spel.rolt());
}

// The real balls are smaller: red may lie nearer to white there than on the standard table,
// never nearer than touching.
TEST(TafelKeuze, PlacingByHandFollowsTheChosenTablesBallSize) {
    const biljart::Punt wit = biljart::punt(kStart, Bal::wit);
    const double raak = 2 * biljart::echtpx::kStraal;  // px, about 14.9
    struct Rij {
        double afstand;  // px from white's centre
        bool standaard;
        bool echt;
    };
    constexpr Rij kRijen[] = {
        {raak + 1.0, false, true}, {raak - 1.0, false, false}, {40, true, true}};
    for (const Rij& rij : kRijen) {
        for (const TafelSoort soort : {TafelSoort::standaard, TafelSoort::echt}) {
            Spel spel;
            ASSERT_TRUE(spel.kiesTafel(soort));
            const biljart::Punt p{wit.x, wit.y + rij.afstand};
            const bool mag = soort == TafelSoort::echt ? rij.echt : rij.standaard;
            EXPECT_EQ(spel.plaats(Bal::rood, p), mag) << rij.afstand;
            EXPECT_EQ(biljart::punt(spel.stand(), Bal::rood) == p, mag) << rij.afstand;
        }
    }
}

}  // namespace
