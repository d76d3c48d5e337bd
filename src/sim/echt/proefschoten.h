#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "staat.h"

// A fixed, reproducible set of random shots on the real table, for the benchmarks and the
// invariant tests: three balls anywhere on the bed (none overlapping), a stroke of any ball in
// any direction at 0.2 to 4.2 m/s with a tip anywhere within 0.6 of the radius (a few past the
// miscue limit).
namespace echt {

struct Proefschot {
    std::array<Vec2, 3> posities;
    Stoot stoot;
};

// The same `aantal` shots for the same seed, on every machine: drawn with the 64-bit Mersenne
// twister and scaled by hand (the standard distributions may differ between libraries).
std::vector<Proefschot> proefschoten(int aantal, std::uint64_t zaad);

}  // namespace echt
