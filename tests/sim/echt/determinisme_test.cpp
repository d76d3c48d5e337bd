// Pins the exact outcome of a fixed set of shots on the real table. A shot's end depends on
// every rounding of the arithmetic: a change that moves these must be deliberate (a constant
// recalibrated, a formula corrected), and then the pins are recorded anew.
#include <gtest/gtest.h>

#include <array>

#include "echt/proefschoten.h"
#include "echt/simulatie.h"

namespace {

struct Vastgepind {
    std::size_t gebeurtenissen;
    std::array<double, 6> eind;  // yellow x, y, white x, y, red x, y (m)
};

// The shots echt::proefschoten(6, 2805), one row each.
// clang-format off
constexpr Vastgepind kSchoten[] = {
    {9, {0x1.903bc2ed05d97p-2, 0x1.cf9a7247cabd3p-4, 0x1.cf7dc382e8203p-3, 0x1.5e37a7f1998f2p-5, 0x1.db84350b311ddp+0, 0x1.9380f4e78bf17p-2}},
    {7, {0x1.c795ad29abf03p-1, 0x1.3a159c1c30f4ap+0, 0x1.64ea21efbfb6ep+0, 0x1.382c361f52c36p-1, 0x1.2557413b961e9p+0, 0x1.b9c850624b7d6p-1}},
    {8, {0x1.0f659f0d17b77p-3, 0x1.a14751e334428p-1, 0x1.cf4cde7270a2cp-2, 0x1.ea18dded18b82p-2, 0x1.89867e890073cp+0, 0x1.001acfbd962ddp+0}},
    {19, {0x1.5693dcb82bf2cp+1, 0x1.10e5d79ff10bdp-2, 0x1.532d4ac0bbb5dp+1, 0x1.9a29e14c32af6p-3, 0x1.7650350307c85p+0, 0x1.29690baf49abfp-1}},
    {8, {0x1.c9e011cb5000fp+0, 0x1.69fd84b7ad0ffp-2, 0x1.5e422cb7600cp+1, 0x1.29c3ab2fac39p-1, 0x1.291f5570cc911p-1, 0x1.222afd0eb079p-5}},
    {9, {0x1.3b76d8c40f13dp-1, 0x1.ee431e1c97a66p-1, 0x1.e26611988c294p+0, 0x1.0cc6e7be8c189p+0, 0x1.7d347b92a5e7cp+0, 0x1.6103e1777bacap+0}},
};
// clang-format on

TEST(RealDeterminism, RealTableShotsEndBitForBitWhereTheyAlwaysHave) {
    const auto schoten = echt::proefschoten(6, 2805);
    echt::Simulatie sim;
    for (std::size_t i = 0; i < schoten.size(); ++i) {
        sim.zet(schoten[i].posities);
        sim.stoot(schoten[i].stoot);
        sim.speelUit();
        EXPECT_EQ(sim.gebeurtenissen().size(), kSchoten[i].gebeurtenissen) << "shot " << i;
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(sim.ballen()[b].pos.x, kSchoten[i].eind[2 * b]) << "shot " << i;
            EXPECT_EQ(sim.ballen()[b].pos.y, kSchoten[i].eind[2 * b + 1]) << "shot " << i;
        }
    }
}

}  // namespace
