// The engine's interface: what it accepts, and the state at any moment of a shot.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tafel.h"

namespace {

using namespace echttest;

TEST(RealSimulation, RefusesBallsOffTheBedOrOverlapping) {
    Simulatie sim;
    const double d = echt::kRandAfstand;
    EXPECT_THROW(sim.zet({Vec2{0.5, 0.5}, Vec2{d - 1e-6, 0.7}, Vec2{2, 1}}), std::invalid_argument);
    EXPECT_THROW(sim.zet({Vec2{0.5, 0.5}, Vec2{0.5 + 2 * kR - 1e-6, 0.5}, Vec2{2, 1}}),
                 std::invalid_argument);
    // A hair past the line (a caller's rounding) is on it; balls exactly touching are fine.
    sim.zet({Vec2{0.5, 0.5}, Vec2{d - 1e-12, 0.7}, Vec2{0.5 + 2 * kR, 0.5}});
    EXPECT_EQ(sim.ballen()[1].pos.x, d);
}

TEST(RealSimulation, RefusesAStrokeThatIsNoStroke) {
    Simulatie sim = alleenWit({1, 0.7});
    EXPECT_THROW(sim.stoot(stoot(0, -1)), std::invalid_argument);
    EXPECT_THROW(sim.stoot(stoot(0, std::nan(""))), std::invalid_argument);
    EXPECT_THROW(sim.stoot(stoot(std::nan(""), 1)), std::invalid_argument);
    EXPECT_THROW(sim.stoot(stoot(0, 1, 0.8, 0.6)), std::invalid_argument);
    EXPECT_THROW(sim.stoot(stoot(0, 1, 0, 0, 3)), std::invalid_argument);
    EXPECT_TRUE(sim.gebeurtenissen().empty());
}

TEST(RealSimulation, StateAtAnyMomentFollowsTheEvents) {
    Simulatie sim = witEnRood({0.6, 0.7}, {1.6, 0.72});
    // Before a stroke: the balls as placed.
    EXPECT_EQ(sim.op(3).at(1).pos.x, 0.6);
    sim.stoot(stoot(0, 2.5, 0.2, 0.3));
    sim.speelUit();
    const auto g = sim.gebeurtenissen();
    for (std::size_t i = 0; i + 1 < g.size(); ++i) {
        if (g[i + 1].t == g[i].t) continue;
        // At an event's moment: that event's state.
        const echt::Ballen bij = sim.op(g[i].t);
        for (int b = 0; b < 3; ++b) {
            EXPECT_NEAR(bij[b].pos.x, g[i].na[b].pos.x, 1e-12);
            EXPECT_NEAR(bij[b].vel.y, g[i].na[b].vel.y, 1e-12);
        }
        // Just before the next: where the closed form from this one takes the balls (an impact
        // changes velocities, never places).
        const echt::Ballen voor = sim.op(std::nextafter(g[i + 1].t, 0.0));
        for (int b = 0; b < 3; ++b) {
            EXPECT_NEAR(voor[b].pos.x, g[i + 1].na[b].pos.x, 1e-9) << i;
            EXPECT_NEAR(voor[b].pos.y, g[i + 1].na[b].pos.y, 1e-9) << i;
        }
    }
    // Past the last event the balls rest where it left them.
    const echt::Ballen eind = sim.op(g.back().t + 10);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(eind[b].pos.x, sim.ballen()[b].pos.x);
    EXPECT_EQ(sim.tijd(), g.back().t);
}

}  // namespace
