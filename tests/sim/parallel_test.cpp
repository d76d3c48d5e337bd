// The searches on several threads against the same searches on one: the same answers, and the
// simulation object left in the very same state, field by field.
#include "advisors/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "advisors/werkpool.h"
#include "advisors/zoeken.h"
#include "builders.h"
#include "same_state.h"
#include "search_cases.h"

namespace {

using testpos::atCall;
using testpos::expectSameState;
using Case = testpos::SearchCase;

constexpr const auto& kCases = testpos::kSearchCases;
constexpr int kThreadCounts[] = {2, 3};

class SameAsOneThread : public testing::TestWithParam<Case> {};

TEST_P(SameAsOneThread, ShotFinderAnswersAndLeavesAsOneThread) {
    const Case& c = GetParam();
    Rekenen one = atCall(c);
    one.geluid = false;  // as the Hint button calls it
    const biljart::Slag expected = biljart::hintdoe(one, biljart::doelVan(c.red), {.werkers = 1});
    for (int threads : kThreadCounts) {
        SCOPED_TRACE(threads);
        Rekenen many = atCall(c);
        many.geluid = false;
        const auto sound = many.sound1;
        const biljart::Slag found =
            biljart::hintdoe(many, biljart::doelVan(c.red), {.werkers = threads});
        EXPECT_EQ(found.tip.x, expected.tip.x);
        EXPECT_EQ(found.tip.y, expected.tip.y);
        EXPECT_EQ(found.doel, expected.doel);
        EXPECT_EQ(found.vaart, expected.vaart);
        EXPECT_EQ(found.richtpunt, expected.richtpunt);
        expectSameState(many, one);
        EXPECT_EQ(many.sound1, sound);
    }
}

TEST_P(SameAsOneThread, TipMapAnswersAndLeavesAsOneThread) {
    const Case& c = GetParam();
    Rekenen one = atCall(c);
    const auto expected =
        biljart::effecten(one, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 1});
    for (int threads : kThreadCounts) {
        SCOPED_TRACE(threads);
        Rekenen many = atCall(c);
        const auto sound = many.sound1;
        EXPECT_EQ(
            biljart::effecten(many, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = threads}),
            expected);
        expectSameState(many, one);
        EXPECT_EQ(many.sound1, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, SameAsOneThread, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParallelSearch, BestAimAnswersAndLeavesAsOneThread) {
    // The long search, on one position only: slow shots that score, with leftovers.
    const Case& c = kCases[1];
    Rekenen one = atCall(c);
    const auto expected =
        biljart::besteffect(one, c.speed, biljart::doelVan(c.red), {.werkers = 1});
    EXPECT_EQ(expected, (std::pair<double, double>{11, 77}));
    for (int threads : kThreadCounts) {
        SCOPED_TRACE(threads);
        Rekenen many = atCall(c);
        EXPECT_EQ(biljart::besteffect(many, c.speed, biljart::doelVan(c.red), {.werkers = threads}),
                  expected);
        // The end signal is played once, on the object's own sound.
        EXPECT_EQ(many.klikken(), (std::vector<double>{1.0, 1.0, 1.0}));
        expectSameState(many, one);
    }
}

TEST(ParallelSearch, ShotFinderWithTheSoundOnIsHeardAsAlways) {
    // A shot finder run with the sound on plays the clicks of every trial, in order.
    const Case c = kCases[5];
    Rekenen one = atCall(c);
    const biljart::Slag expected = biljart::hintdoe(one, biljart::doelVan(c.red), {.werkers = 1});
    ASSERT_FALSE(one.klikken().empty());
    Rekenen many = atCall(c);
    const biljart::Slag found = biljart::hintdoe(many, biljart::doelVan(c.red), {.werkers = 3});
    EXPECT_EQ(found.richtpunt, expected.richtpunt);
    expectSameState(many, one);
}

// Sets BILJART_THREADS for one scope and puts back what was there.
class ThreadsVariable {
public:
    explicit ThreadsVariable(const char* value) {
        if (const char* old = std::getenv(kName)) old_ = old;
        if (value) {
            setenv(kName, value, 1);
        } else {
            unsetenv(kName);
        }
    }
    ~ThreadsVariable() {
        if (old_) {
            setenv(kName, old_->c_str(), 1);
        } else {
            unsetenv(kName);
        }
    }

private:
    static constexpr const char* kName = "BILJART_THREADS";
    std::optional<std::string> old_;
};

TEST(ParallelSearch, TheVariableChoosesTheWorkers) {
    const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    struct Row {
        const char* value;
        int workers;  // 0: one per hardware thread
    };
    const Row rows[] = {{nullptr, 0}, {"1", 1}, {"3", 3},   {"16", 16}, {"0", 0},
                        {"-2", 0},    {"", 0},  {"two", 0}, {"2x", 0},  {"100000", 256}};
    for (const Row& r : rows) {
        ThreadsVariable set(r.value);
        EXPECT_EQ(biljart::zoekWerkers(), r.workers == 0 ? hardware : r.workers)
            << (r.value ? r.value : "(unset)");
    }
}

TEST(ParallelSearch, MembersFollowTheVariable) {
    const Case& c = kCases[7];
    Rekenen one = atCall(c);
    const auto expected =
        biljart::effecten(one, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 1});
    ThreadsVariable set("3");
    Rekenen many = atCall(c);
    EXPECT_EQ(biljart::effecten(many, c.speed, c.aim, biljart::doelVan(c.red)), expected);
    expectSameState(many, one);
}

// The helper's own promises, with made-up trials that leave a mark on the copy they run on.
TEST(Trials, FirstSeesTheCallStateLaterOnesTheStateATrialLeaves) {
    for (int workers : {1, 2, 3}) {
        Rekenen rek = testpos::startPosition();
        rek.history();
        rek.raaktband = 5;
        rek.rvx = 3;
        const auto codes = biljart::speelProeven(
            rek, 50, workers,
            [](Rekenen& kopie, int i) {
                const bool asCalled = kopie.raaktband == 5 && kopie.rvx == 3;
                const bool asLeft = kopie.raaktband == 0 && kopie.rvx == 0;
                kopie.hr = i;  // a mark of the last trial played on this copy
                kopie.raaktband = 9;
                kopie.rvx = 9;
                return (i == 0 ? asCalled : asLeft) ? 1 : 0;
            },
            false);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(codes[i], 1) << "trial " << i << ", " << workers;
        EXPECT_EQ(rek.hr, 49) << workers;  // the state the last trial left
        EXPECT_EQ(rek.raaktband, 9) << workers;
    }
}

TEST(Trials, StopAfterTheFirstPointAndKeepItsState) {
    for (int workers : {1, 2, 3}) {
        Rekenen rek = testpos::startPosition();
        const auto codes = biljart::speelProeven(
            rek, 400, workers,
            [](Rekenen& kopie, int i) {
                kopie.hr = i;
                return i == 37 || i == 120 ? 2 : i == 3 ? 1 : 0;
            },
            true);
        for (int i = 0; i <= 37; ++i) EXPECT_NE(codes[i], biljart::kNietGespeeld) << i;
        EXPECT_EQ(codes[3], 1);
        EXPECT_EQ(codes[37], 2);
        EXPECT_EQ(rek.hr, 37) << workers;
        if (workers == 1) {
            for (int i = 38; i < 400; ++i) EXPECT_EQ(codes[i], biljart::kNietGespeeld) << i;
        }
    }
}

TEST(Trials, CopiesAreSilent) {
    Rekenen rek = testpos::startPosition();
    const auto sound = rek.sound1;
    biljart::speelProeven(
        rek, 20, 3,
        [](Rekenen& kopie, int) {
            kopie.sound1->setVolume(0.5);
            kopie.sound1->play();
            return 0;
        },
        false);
    EXPECT_TRUE(rek.klikken().empty());
    EXPECT_EQ(rek.sound1, sound);
}

TEST(Trials, AFailingTrialReachesTheCaller) {
    for (int workers : {1, 3}) {
        Rekenen rek = testpos::startPosition();
        rek.hr = 4;
        EXPECT_THROW(biljart::speelProeven(
                         rek, 100, workers,
                         [](Rekenen& kopie, int i) {
                             if (i == 7) throw std::runtime_error("trial 7");
                             kopie.hr = i;
                             return 0;
                         },
                         false),
                     std::runtime_error);
        EXPECT_EQ(rek.hr, 4);  // left as it was
    }
}

// The worker pool: threads started once, every task run once, failures and nested calls.
int threadsInProcess() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST(WorkerPool, SearchesReuseTheSameThreads) {
    const Case& c = kCases[7];
    Rekenen one = atCall(c);
    const auto expected =
        biljart::effecten(one, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 1});
    Rekenen many = atCall(c);
    EXPECT_EQ(biljart::effecten(many, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 3}),
              expected);
    const int poolThreads = biljart::WerkPool::gedeeld().draden();
    const int processThreads = threadsInProcess();
    EXPECT_GE(poolThreads, 2);
    for (int i = 0; i < 50; ++i) {
        Rekenen again = atCall(c);
        EXPECT_EQ(biljart::effecten(again, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 3}),
                  expected);
    }
    EXPECT_EQ(biljart::WerkPool::gedeeld().draden(), poolThreads);
    EXPECT_EQ(threadsInProcess(), processThreads);
}

TEST(WorkerPool, ASearchThatFailsLeavesThePoolUsable) {
    Rekenen rek = testpos::startPosition();
    EXPECT_THROW(biljart::speelProeven(
                     rek, 200, 3,
                     [](Rekenen&, int i) -> int {
                         if (i == 150) throw std::runtime_error("trial 150");
                         return 0;
                     },
                     false),
                 std::runtime_error);
    const int poolThreads = biljart::WerkPool::gedeeld().draden();
    const Case& c = kCases[7];
    Rekenen one = atCall(c);
    Rekenen many = atCall(c);
    EXPECT_EQ(biljart::effecten(many, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 3}),
              biljart::effecten(one, c.speed, c.aim, biljart::doelVan(c.red), {.werkers = 1}));
    expectSameState(many, one);
    EXPECT_EQ(biljart::WerkPool::gedeeld().draden(), poolThreads);
}

TEST(WorkerPool, AfterAnIdleSpellTheSecondWorkerStillTakesTrials) {
    // Idle far longer than a pool thread looks for work: it sleeps, and the next search must
    // wake it.
    constexpr auto kIdle = biljart::WerkPool::kRondKijken * 500;
    // Trial 0 waits until another trial has begun, which a woken thread does meanwhile; only
    // where none is woken does it wait this long, and the calling thread plays the rest after.
    constexpr auto kAtMost = std::chrono::seconds(10);
    Rekenen rek = testpos::startPosition();
    for (int spell = 0; spell < 3; ++spell) {
        std::this_thread::sleep_for(kIdle);
        std::thread::id player[2];
        std::atomic<bool> secondBegun{false};
        biljart::speelProeven(
            rek, 2, 2,
            [&](Rekenen&, int i) {
                player[i] = std::this_thread::get_id();
                if (i == 1) secondBegun = true;
                const auto until = std::chrono::steady_clock::now() + kAtMost;
                while (i == 0 && !secondBegun && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                return 0;
            },
            false);
        ASSERT_NE(player[0], player[1]) << "idle spell " << spell;
    }
}

TEST(WorkerPool, RunsEveryTaskOnceAndPassesOnAFailure) {
    biljart::WerkPool pool;
    for (int n : {1, 2, 5}) {
        std::vector<std::atomic<int>> runs(n);
        pool.voerUit(n, [&](int i) { ++runs[i]; });
        for (int i = 0; i < n; ++i) EXPECT_EQ(runs[i].load(), 1) << i << " of " << n;
    }
    EXPECT_EQ(pool.draden(), 4);
    // A task on a pool thread fails: every other task still runs, the caller sees the failure.
    std::vector<std::atomic<int>> runs(4);
    EXPECT_THROW(pool.voerUit(4,
                              [&](int i) {
                                  ++runs[i];
                                  if (i == 2) throw std::runtime_error("task 2");
                              }),
                 std::runtime_error);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    // A call from inside a task runs its tasks there instead of waiting for busy threads.
    std::atomic<int> inner{0};
    pool.voerUit(3, [&](int) { pool.voerUit(2, [&](int) { ++inner; }); });
    EXPECT_EQ(inner.load(), 6);
}  // the pool's end joins its threads

}  // namespace
