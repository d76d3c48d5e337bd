// The collision-time solver: the first moment a gap closes, including the cases a quartic's root
// formula gets wrong (a double root, a root near zero, a gap that only just dips below zero).
#include "echt/nulpunten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "echt/constanten.h"

namespace {

using echt::Veelterm;

constexpr double kNooit = std::numeric_limits<double>::infinity();

// (t - a)(t - b)(t - c)(t - d) scaled by k, as coefficients.
Veelterm uitWortels(double k, double a, double b, double c, double d) {
    Veelterm p = {k, 0, 0, 0, 0};  // built up by multiplying with (t - r)
    int graad = 0;
    for (const double r : {a, b, c, d}) {
        Veelterm q{};
        for (int i = 0; i <= graad; ++i) {
            q[i + 1] += p[i];
            q[i] -= r * p[i];
        }
        p = q;
        ++graad;
    }
    return p;
}

Veelterm opgetild(Veelterm p, double hoeveel) {
    p[0] += hoeveel;
    return p;
}

double waarde(const Veelterm& c, double t) {
    return (((c[4] * t + c[3]) * t + c[2]) * t + c[1]) * t + c[0];
}

struct Geval {
    const char* naam;
    Veelterm gap;
    double T;
    double verwacht;  // s; infinity for none
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class FirstClosing : public testing::TestWithParam<Geval> {};

TEST_P(FirstClosing, FindsTheFirstCrossingOnly) {
    const Geval& g = GetParam();
    const double t = echt::eersteSluiting(g.gap, g.T, 1e-12, echt::kGraasBallen);
    if (g.verwacht == kNooit) {
        EXPECT_EQ(t, kNooit);
    } else {
        // The bracket is narrowed to 1e-13 s; a double root is only found to the square root
        // of the rounding of the gap's values.
        EXPECT_NEAR(t, g.verwacht, 1e-7);
        EXPECT_GE(waarde(g.gap, t), -1e-14) << "the answer must leave the gap open";
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealSolver, FirstClosing,
    testing::Values(
        // Two simple roots: the gap closes at 1 and opens again at 2.
        Geval{"simpleRoots", uitWortels(1, 1, 2, -5, -6), 10, 1},
        // Roots beyond the window do not count.
        Geval{"beyondTheWindow", uitWortels(1, 1, 2, -5, -6), 0.5, kNooit},
        // A double root: the gap touches zero at 0.7 and opens again (grazing).
        Geval{"grazing", uitWortels(0.01, 0.7, 0.7, -3, -4), 5, 0.7},
        // A double root lifted by less than rounding: still a touch.
        Geval{"grazingWithinRounding", opgetild(uitWortels(0.01, 0.7, 0.7, -3, -4), 5e-15), 5, 0.7},
        // Lifted by more: a miss.
        Geval{"grazingMiss", opgetild(uitWortels(0.01, 0.7, 0.7, -3, -4), 1e-12), 5, kNooit},
        // The gap dips below zero for a hundred-millionth of a second only.
        Geval{"shortDip", uitWortels(1, 0.4, 0.4 + 1e-8, -3, 9), 5, 0.4},
        // A root very near zero.
        Geval{"rootNearZero", uitWortels(1, 1e-12, 3, -1, -2), 5, 1e-12},
        // Closed at the start and opening (a contact just answered): the next closing only.
        Geval{"closedAndOpening", uitWortels(1, 0, -1, 2, 3), 10, 2},
        // Closed at the start and closing: a contact now.
        Geval{"closedAndClosing", uitWortels(-1, 0, -1, 2, 3), 10, 0},
        // Never closing: the gap has its minimum well above zero.
        Geval{"neverCloses", Veelterm{1, -0.5, 1, 0, 0.1}, 10, kNooit},
        // Degree two: a ball straight at a line.
        Geval{"quadratic", Veelterm{0.5, -1, 0.1, 0, 0}, 10,
              (1 - std::sqrt(1 - 4 * 0.1 * 0.5)) / (2 * 0.1)}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(RealSolver, AgreesWithDenseSamplingOnRandomGaps) {
    // Gaps as two balls' paths make them: |p + q t + c t²/2|² - D², with the first crossing
    // found by sampling every microsecond-scale step and narrowing by bisection.
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<double> u(-1, 1);
    int gevonden = 0;
    for (int n = 0; n < 1500; ++n) {
        const double px = 0.3 * u(rng), py = 0.3 * u(rng), qx = 2 * u(rng), qy = 2 * u(rng);
        const double cx = 2 * u(rng), cy = 2 * u(rng), D = 0.0615;
        const Veelterm gap = {px * px + py * py - D * D, 2 * (px * qx + py * qy),
                              qx * qx + qy * qy + px * cx + py * cy, qx * cx + qy * cy,
                              0.25 * (cx * cx + cy * cy)};
        if (gap[0] <= 0) continue;
        const double T = 1.0;
        double verwacht = kNooit;
        constexpr int kStappen = 50000;
        for (int i = 1; i <= kStappen; ++i) {
            const double t = T * i / kStappen;
            if (waarde(gap, t) <= 0) {
                double lo = T * (i - 1) / kStappen, hi = t;
                for (int k = 0; k < 60; ++k) {
                    const double m = 0.5 * (lo + hi);
                    (waarde(gap, m) > 0 ? lo : hi) = m;
                }
                verwacht = lo;
                break;
            }
        }
        const double t = echt::eersteSluiting(gap, T, 1e-12, echt::kGraasBallen);
        if (verwacht == kNooit) {
            // Sampling can miss a dip shorter than its step; the solver may not.
            if (t != kNooit) {
                EXPECT_LE(waarde(gap, t), 1e-12);
            }
        } else {
            ++gevonden;
            EXPECT_NEAR(t, verwacht, 1e-9) << n;
        }
    }
    EXPECT_GT(gevonden, 100);  // the sample holds enough contacts to mean something
}

}  // namespace
