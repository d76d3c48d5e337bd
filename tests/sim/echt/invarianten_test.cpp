// Invariants over many random shots: the events come in time order, no ball overlaps another or
// passes a cushion, every ball ends at rest on the bed, the energy never grows from one event to
// the next, the same stroke gives the same events to the bit, and every shot ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include "echt/proefschoten.h"
#include "tafel.h"

namespace {

using namespace echttest;
using echt::Bal;
using echt::Fase;

constexpr double kRand = echt::kRandAfstand;

double energie(const echt::Ballen& ballen) {
    double e = 0;
    for (const Bal& b : ballen) {
        e += 0.5 * echt::kBalMassa * (b.vel.x * b.vel.x + b.vel.y * b.vel.y) +
             0.5 * echt::kTraagheid *
                 (b.spin.x * b.spin.x + b.spin.y * b.spin.y + b.spin.z * b.spin.z);
    }
    return e;
}

// Where the balls are, every one on the bed and none overlapping another; answers a message
// for the first fault, or an empty one. Rounding leaves a contact a few ulps either side.
std::string fout(const echt::Ballen& ballen) {
    constexpr double kTol = 1e-9;  // m
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = ballen[i].pos;
        if (p.x < kRand - kTol || p.x > echt::kLengte - kRand + kTol || p.y < kRand - kTol ||
            p.y > echt::kBreedte - kRand + kTol) {
            return "ball " + std::to_string(i) + " off the bed";
        }
        for (int j = i + 1; j < 3; ++j) {
            const double d = std::hypot(p.x - ballen[j].pos.x, p.y - ballen[j].pos.y);
            if (d < 2 * kR - kTol) {
                return "balls " + std::to_string(i) + " and " + std::to_string(j) + " overlap";
            }
        }
    }
    return "";
}

// Plays the shot to rest and checks every invariant on its events; answers the number of events.
std::size_t speelEnToets(Simulatie& sim, const echt::Proefschot& s, std::size_t n) {
    sim.zet(s.posities);
    sim.stoot(s.stoot);
    EXPECT_NO_THROW(sim.speelUit()) << "shot " << n;
    const auto g = sim.gebeurtenissen();
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(fout(g[i].na), "") << "shot " << n << " event " << i;
        if (i == 0) continue;
        EXPECT_GE(g[i].t, g[i - 1].t) << "shot " << n << " event " << i;
        // Only the cue puts energy in: every later event keeps or loses it (to rounding).
        EXPECT_LE(energie(g[i].na), energie(g[i - 1].na) * (1 + 1e-12) + 1e-15)
            << "shot " << n << " event " << i;
        // Between events, in closed form: still on the bed and apart.
        for (const double f : {0.25, 0.5, 0.75}) {
            const double t = g[i - 1].t + f * (g[i].t - g[i - 1].t);
            EXPECT_EQ(fout(sim.op(t)), "") << "shot " << n << " at " << t;
        }
    }
    for (const Bal& b : sim.ballen()) {
        EXPECT_EQ(b.fase, Fase::rust) << "shot " << n;
        EXPECT_EQ(b.vel.x, 0);
        EXPECT_EQ(b.vel.y, 0);
    }
    EXPECT_EQ(g.back().soort, Soort::stop) << "shot " << n;
    return g.size();
}

TEST(RealInvariants, HoldOverManyRandomShots) {
    const auto schoten = echt::proefschoten(5000, 2028);
    std::size_t meeste = 0;
    Simulatie sim;
    for (std::size_t n = 0; n < schoten.size() && !HasFailure(); ++n) {
        meeste = std::max(meeste, speelEnToets(sim, schoten[n], n));
    }
    // The cap stands far above what any shot needs.
    EXPECT_LT(meeste, static_cast<std::size_t>(echt::kMaxGebeurtenissen) / 10);
}

TEST(RealInvariants, HoldForBallsFrozenTogetherAndAgainstCushions) {
    // Positions where every contact starts at once: a ball on a cushion or in a corner, a second
    // touching it, the third touching the second or lying on the bottom cushion. Every shot
    // opens with contacts at zero distance.
    const auto schoten = echt::proefschoten(3000, 99);
    std::mt19937_64 rng(5);
    const auto eenheid = [&rng]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    Simulatie sim;
    std::size_t gespeeld = 0, meeste = 0;
    for (std::size_t n = 0; n < schoten.size() && !HasFailure(); ++n) {
        echt::Proefschot s = schoten[n];
        auto& p = s.posities;
        const double a = 2 * std::numbers::pi * eenheid(), b = 2 * std::numbers::pi * eenheid();
        p[0] = n % 4 == 3 ? Vec2{kRand, kRand}
                          : Vec2{kRand + eenheid() * (echt::kLengte - 2 * kRand),
                                 n % 4 < 2 ? kRand : p[0].y};
        p[1] = {p[0].x + 2 * kR * std::cos(a), p[0].y + 2 * kR * std::sin(a)};
        p[2] = n % 3 == 0
                   ? Vec2{p[1].x + 2 * kR * std::cos(b), p[1].y + 2 * kR * std::sin(b)}
                   : Vec2{kRand + eenheid() * (echt::kLengte - 2 * kRand), echt::kBreedte - kRand};
        try {
            sim.zet(p);
        } catch (const std::invalid_argument&) {
            continue;  // off the bed or overlapping: not a position
        }
        s.posities = {sim.ballen()[0].pos, sim.ballen()[1].pos, sim.ballen()[2].pos};
        meeste = std::max(meeste, speelEnToets(sim, s, n));
        ++gespeeld;
    }
    EXPECT_GT(gespeeld, 1000u);
    EXPECT_LT(meeste, static_cast<std::size_t>(echt::kMaxGebeurtenissen) / 10);
}

TEST(RealInvariants, TheSameStrokeGivesTheSameEventsToTheBit) {
    const auto schoten = echt::proefschoten(400, 7);
    for (std::size_t n = 0; n < 200; ++n) {
        const echt::Proefschot& s = schoten[n];
        Simulatie een, twee;
        een.zet(s.posities);
        een.stoot(s.stoot);
        een.speelUit();
        // The second engine has played another shot first: nothing of it may carry over.
        twee.zet(schoten[200 + n].posities);
        twee.stoot(s.stoot);
        twee.speelUit();
        twee.zet(s.posities);
        twee.stoot(s.stoot);
        twee.speelUit();
        const auto a = een.gebeurtenissen(), b = twee.gebeurtenissen();
        ASSERT_EQ(a.size(), b.size()) << "shot " << n;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].t, b[i].t);
            EXPECT_EQ(a[i].soort, b[i].soort);
            EXPECT_EQ(std::memcmp(&a[i].na, &b[i].na, sizeof(a[i].na)), 0) << "shot " << n;
        }
    }
}

TEST(RealInvariants, ARunawayStopsAtTheCapWithAClearError) {
    Simulatie sim = witEnRood({1.0, 0.7}, {2.0, 0.7});
    sim.stoot(stoot(0, 3.0));
    try {
        sim.speelUit(3);
        FAIL() << "no error past the cap";
    } catch (const echt::TeVeelGebeurtenissen& e) {
        EXPECT_NE(std::string(e.what()).find("did not come to rest within 3 events"),
                  std::string::npos);
    }
    EXPECT_EQ(sim.gebeurtenissen().size(), 3u);
}

}  // namespace
