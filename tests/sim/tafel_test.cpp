// The table-model interface on both tables: a copy plays the very shot the table plays, frame by
// frame ends where playing to rest ends, the snapshot puts the balls back, the searches answer
// as trials played one by one do and the same for any number of workers.
#include "tafel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "advisors/marge.h"
#include "advisors/zoeken.h"
#include "builders.h"
#include "echte_tafel.h"
#include "maak_tafel.h"

namespace {

using biljart::Bal;
using biljart::Stand;
using biljart::Tafel;
using biljart::TafelSoort;

// Compares the bytes, not the values: 0.0 and -0.0 are equal under == but differ here, and a NaN
// matches a NaN with the same bits. No tolerance hides a small drift between two runs.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Checks each coordinate with EXPECT, so one failing run lists all the coordinates that differ
// instead of stopping at the first.
void expectSameStand(const Stand& a, const Stand& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(sameBits(a[i], b[i])) << "coordinate " << i << ": " << a[i] << " / " << b[i];
}

// Both tables' events, compared where there are any: the real table's.
void expectSameEvents(const Tafel& a, const Tafel& b) {
    const auto* ea = dynamic_cast<const biljart::EchteTafel*>(&a);
    const auto* eb = dynamic_cast<const biljart::EchteTafel*>(&b);
    // The cast gives null for a table of another kind, so a pair without two real tables passes
    // here with nothing compared. The stand and the counters have to be checked separately.
    if (!ea || !eb) return;
    const auto ga = ea->gebeurtenissen();
    const auto gb = eb->gebeurtenissen();
    // Must be an ASSERT: the loop below indexes gb by ga's size. It leaves this helper only; the
    // calling test goes on.
    ASSERT_EQ(ga.size(), gb.size());
    for (std::size_t i = 0; i < ga.size(); ++i) {
        EXPECT_TRUE(sameBits(ga[i].t, gb[i].t)) << i;
        EXPECT_EQ(ga[i].soort, gb[i].soort) << i;
        EXPECT_EQ(ga[i].bal, gb[i].bal) << i;
        EXPECT_EQ(ga[i].ander, gb[i].ander) << i;
        // Each of the three entries in na is sampled by one component of its position, its
        // velocity and its spin, not compared in full.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(sameBits(ga[i].na[k].pos.x, gb[i].na[k].pos.x)) << i;
            EXPECT_TRUE(sameBits(ga[i].na[k].vel.y, gb[i].na[k].vel.y)) << i;
            EXPECT_TRUE(sameBits(ga[i].na[k].spin.z, gb[i].na[k].spin.z)) << i;
        }
    }
}

void expectSameCounters(const Tafel& a, const Tafel& b) { EXPECT_EQ(a.tellers(), b.tellers()); }

struct Schot {
    // Ends up in the test's name through naamVan, so it may hold only letters, digits and
    // underscores, and must be unique within kSchoten.
    const char* naam;
    Stand stand;
    biljart::Slag slag;
};

// Shots that reach cushions, both object balls and the cue's edges.
constexpr Schot kSchoten[] = {
    {"StartFullBall", testpos::kStart, testpos::slag(46.5, true, 1.0, 0, 0)},
    {"StartThinWithSide", testpos::kStart, testpos::slag(15, true, 0.74, 14.75, -8)},
    {"CaromsDrawn", testpos::kOnlyCaroms, testpos::slag(30, false, 0.6, -8, 16)},
    {"SoftFollow", testpos::kCaromThenPoint, testpos::slag(70, true, 0.3, 4, -20)},
};

struct Geval {
    TafelSoort soort;
    Schot schot;
};

// Joins table and shot, as in the table's English name followed by "_StartFullBall". The table
// part keeps names unique, since each shot appears once per table and GoogleTest rejects
// duplicates.
std::string naamVan(const testing::TestParamInfo<Geval>& info) {
    return std::string(biljart::naamEngels(info.param.soort)) + "_" + info.param.schot.naam;
}

// Two tables times the four shots gives eight cases. A shot added to kSchoten is picked up by all
// the OpElkeTafel tests without further changes.
std::vector<Geval> alleGevallen() {
    std::vector<Geval> gevallen;
    for (TafelSoort soort : {TafelSoort::standaard, TafelSoort::echt})
        for (const Schot& s : kSchoten) gevallen.push_back({soort, s});
    return gevallen;
}

class OpElkeTafel : public testing::TestWithParam<Geval> {
protected:
    // Builds a new table on each call, with the shot launched and no step taken yet. Tests that
    // call it twice rely on equal launches giving equal shots.
    std::unique_ptr<Tafel> gelanceerd() const {
        auto tafel = biljart::maakTafel(GetParam().soort, GetParam().schot.stand);
        biljart::lanceer(*tafel, GetParam().schot.slag);
        return tafel;
    }
};

TEST_P(OpElkeTafel, ACopyPlaysTheSameShot) {
    const auto tafel = gelanceerd();
    // Copied after the launch and before the first step, so the copy has to carry the motion and
    // not just the positions of the balls.
    const auto kopie = tafel->kopie();
    EXPECT_EQ(kopie->soort(), GetParam().soort);
    EXPECT_EQ(tafel->speelUit(), kopie->speelUit());
    expectSameStand(tafel->stand(), kopie->stand());
    expectSameCounters(*tafel, *kopie);
    expectSameEvents(*tafel, *kopie);
}

// Frame by frame the balls stand where the track has them after each step or frame, and the cue
// ball's cushions are counted as they come; the last frame is where playing to rest ends.
TEST_P(OpElkeTafel, FrameByFrameEndsWhereAtOnceEnds) {
    const auto atOnce = gelanceerd();
    const auto frames = gelanceerd();
    // Recorded before the first step. The loop then expects the first stap() to reach standen[0],
    // so recording must leave the table itself at the start of the shot.
    const biljart::Spoor spoor = frames->spoor();
    const long n = atOnce->speelUit();
    long k = 0;
    bool rolt = true;
    while (rolt) {
        // The call that returns false still counts as a step, which is why k is raised after it
        // and must end equal to n.
        rolt = frames->stap();
        ++k;
        // Stops a table that never comes to rest from looping forever, and keeps k - 1 inside
        // standen, whose size the next test holds equal to n.
        ASSERT_LE(k, n);
        expectSameStand(frames->stand(), spoor.standen[k - 1]);
        int banden = 0;
        // Adds 1 for each contact up to and including step k, with steps counted from 1. With
        // contacts at steps 5 and 9, banden is 0 after step 4, 1 after step 5 and 2 from step 9.
        for (const biljart::BandContact& b : spoor.banden) banden += b.stap <= k;
        EXPECT_EQ(frames->tellers().raaktband, banden) << "after " << k;
    }
    EXPECT_EQ(k, n);
    expectSameStand(frames->stand(), atOnce->stand());
    expectSameCounters(*frames, *atOnce);
    EXPECT_EQ(frames->klikken(), atOnce->klikken());
}

TEST_P(OpElkeTafel, TheTrackHasEveryFrameAndEndsAtRest) {
    const auto tafel = gelanceerd();
    const biljart::Spoor spoor = tafel->spoor();
    // The track's opening position is compared with the table after recording, which also shows
    // that spoor() did not move the balls. This has to come before speelUit().
    expectSameStand(spoor.begin, tafel->stand());
    const long n = tafel->speelUit();
    ASSERT_EQ(static_cast<long>(spoor.standen.size()), n);
    expectSameStand(spoor.standen.back(), tafel->stand());
    EXPECT_EQ(spoor.carambole, tafel->carambole());
    EXPECT_EQ(spoor.driebander, tafel->tellers().driebander);
    EXPECT_EQ(static_cast<int>(spoor.banden.size()), tafel->tellers().raaktband);
    // Step numbers start at 1, so 0 is free to mean that the second ball was never reached.
    EXPECT_EQ(spoor.tweedeBalStap != 0, tafel->carambole());
}

TEST_P(OpElkeTafel, TheSnapshotPutsTheBallsBackAtRest) {
    const auto tafel = biljart::maakTafel(GetParam().soort, GetParam().schot.stand);
    const Stand voor = tafel->stand();
    // The snapshot has to be taken before the launch, while the balls still lie at their starting
    // places; voor is a separate copy to compare with.
    tafel->bewaar();
    biljart::lanceer(*tafel, GetParam().schot.slag);
    tafel->speelUit();
    tafel->zetTerug();
    expectSameStand(tafel->stand(), voor);
    // At rest: one step or frame and nothing has moved.
    tafel->legBallenStil();
    EXPECT_FALSE(tafel->stap());
    expectSameStand(tafel->stand(), voor);
}

INSTANTIATE_TEST_SUITE_P(Schoten, OpElkeTafel, testing::ValuesIn(alleGevallen()), naamVan);

class ElkeTafel : public testing::TestWithParam<TafelSoort> {};

TEST_P(ElkeTafel, TakingOverACopyKeepsTheOwnSound) {
    const auto eigen = std::make_shared<RecordingClickSound>();
    const auto tafel = biljart::maakTafel(GetParam(), testpos::kStart, eigen);
    const auto kopie = tafel->kopie();
    // Set before the copy is launched, so no click of this shot can be recorded in eigen, whose
    // list must still be empty at the end.
    kopie->zetKlank(std::make_shared<SilentClickSound>());
    biljart::lanceer(*kopie, testpos::slag(46.5, true, 1.0, 0, 0));
    kopie->speelUit();
    tafel->neemOver(*kopie);
    // Compares the pointers: the table must hold the very same sound object, not an equal one.
    EXPECT_EQ(tafel->klank(), eigen);
    EXPECT_TRUE(eigen->plays.empty()) << "the copy played on its own silent sound";
    expectSameStand(tafel->stand(), kopie->stand());
    expectSameCounters(*tafel, *kopie);
}

// The tip map's codes are those of its tips played one by one, each on a fresh table: every
// trial starts from the same state, whatever the trials before it left.
TEST_P(ElkeTafel, TheTipMapIsItsTipsPlayedAlone) {
    constexpr double kAim = 20;
    constexpr double kSpeed = 0.8;
    const auto tafel = biljart::maakTafel(GetParam(), testpos::kStart);
    const auto codes = biljart::effecten(*tafel, kSpeed, kAim, Bal::rood, {.werkers = 1});
    int scoring = 0;
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        const auto alone = biljart::maakTafel(GetParam(), testpos::kStart);
        biljart::lanceer(*alone, {Bal::rood, kAim, kSpeed, biljart::kTipGrid[i]});
        alone->speelUit();
        // The order matters: a shot that is both a three-cushion score and a carom gets 2. A plain
        // carom gets 1 and anything else 0.
        const int code = alone->tellers().driebander ? 2 : alone->carambole() ? 1 : 0;
        EXPECT_EQ(codes[i], code) << "tip " << i;
        scoring += code > 0;
    }
    // Without this, codes that are all 0 on both sides would pass the loop above.
    EXPECT_GT(scoring, 0) << "a map where nothing scores shows nothing";
    expectSameStand(tafel->stand(), biljart::maakTafel(GetParam(), testpos::kStart)->stand());
}

INSTANTIATE_TEST_SUITE_P(Tafels, ElkeTafel,
                         testing::Values(TafelSoort::standaard, TafelSoort::echt),
                         [](const auto& info) { return biljart::naamEngels(info.param); });

// The real table's searches on several workers against one: the same answers, the table left
// in the same state.
class EchteZoekers : public testing::Test {
protected:
    // Returns a new table each time, because a search may change the one it is given and
    // expectSameState looks at what it left behind.
    static std::unique_ptr<Tafel> tafel() {
        return biljart::maakTafel(TafelSoort::echt, testpos::kCaromThenPoint);
    }
    // Goes beyond the balls and counters to the aim angle, the clicks and the sound, so leftovers
    // of a search that do not show in the position are caught too. Events are not compared.
    static void expectSameState(const Tafel& a, const Tafel& b) {
        expectSameStand(a.stand(), b.stand());
        expectSameCounters(a, b);
        EXPECT_TRUE(sameBits(a.richting().hoek, b.richting().hoek));
        EXPECT_EQ(a.klikken(), b.klikken());
        EXPECT_EQ(a.geluid(), b.geluid());
    }
    static constexpr int kWorkers[] = {2, 3};
};

TEST_F(EchteZoekers, ShotFinder) {
    const auto one = tafel();
    // Besides giving the expected shot, this call leaves `one` in the state that each table in the
    // loop is compared with, so `one` must not be used for anything else afterwards.
    const biljart::Slag expected = biljart::hintdoe(*one, Bal::rood, {.werkers = 1});
    for (int w : kWorkers) {
        const auto many = tafel();
        EXPECT_EQ(biljart::hintdoe(*many, Bal::rood, {.werkers = w}), expected) << w;
        expectSameState(*many, *one);
    }
}

TEST_F(EchteZoekers, TipMapAndBestAim) {
    const auto one = tafel();
    const auto codes = biljart::effecten(*one, 0.7, 60, Bal::geel, {.werkers = 1});
    // A second reference table, since each search leaves its own end state; running both on one
    // table would mix them.
    const auto oneBest = tafel();
    const auto best = biljart::besteffect(*oneBest, 0.7, Bal::geel, {.werkers = 1});
    for (int w : kWorkers) {
        const auto many = tafel();
        EXPECT_EQ(biljart::effecten(*many, 0.7, 60, Bal::geel, {.werkers = w}), codes) << w;
        expectSameState(*many, *one);
        const auto manyBest = tafel();
        EXPECT_EQ(biljart::besteffect(*manyBest, 0.7, Bal::geel, {.werkers = w}), best) << w;
        expectSameState(*manyBest, *oneBest);
    }
}

TEST_F(EchteZoekers, MarginsAndTheRobustSearches) {
    // The single-worker reference. The loop copies these options and changes werkers alone, so
    // spread and sample count stay equal and any difference comes from the number of workers.
    const biljart::MargeOpties one{.spreiding = biljart::kClub, .monsters = 16, .werkers = 1};
    const biljart::Slag slag = testpos::slag(30, true, 0.8, 4, 0);
    // Played on a temporary table that is gone after this statement, so for margeVan the result is
    // compared and the table's end state is not.
    const biljart::Marge marge = biljart::margeVan(*tafel(), slag, one);
    const auto hintOne = tafel();
    const auto hint = biljart::robuusteHint(*hintOne, 46.5, Bal::rood, one);
    const auto mapOne = tafel();
    const auto map = biljart::robuusteEffecten(*mapOne, 0.7, 60, Bal::geel, one);
    const auto aimOne = tafel();
    const auto aim = biljart::robuustBesteffect(*aimOne, 0.7, 46.5, Bal::geel, one);
    for (int w : kWorkers) {
        SCOPED_TRACE(w);
        biljart::MargeOpties many = one;
        many.werkers = w;
        const biljart::Marge m = biljart::margeVan(*tafel(), slag, many);
        // Exact equality, as in the checks below: the result may not depend on how the samples
        // were shared out among the workers.
        EXPECT_EQ(m.raak, marge.raak);
        EXPECT_EQ(m.code, marge.code);
        const auto hintMany = tafel();
        const auto h = biljart::robuusteHint(*hintMany, 46.5, Bal::rood, many);
        EXPECT_EQ(h.schot, hint.schot);
        EXPECT_EQ(h.marge.raak, hint.marge.raak);
        expectSameState(*hintMany, *hintOne);
        const auto mapMany = tafel();
        const auto k = biljart::robuusteEffecten(*mapMany, 0.7, 60, Bal::geel, many);
        EXPECT_EQ(k.codes, map.codes);
        EXPECT_EQ(k.marges, map.marges);
        expectSameState(*mapMany, *mapOne);
        const auto aimMany = tafel();
        const auto a = biljart::robuustBesteffect(*aimMany, 0.7, 46.5, Bal::geel, many);
        EXPECT_EQ(a.beste, aim.beste);
        // The sums are compared as well as the winner, since different sums could still pick the
        // same best aim.
        EXPECT_EQ(a.sommen, aim.sommen);
        expectSameState(*aimMany, *aimOne);
    }
}

}  // namespace
