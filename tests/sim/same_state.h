#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "rekenen.h"

// Whether two simulation objects are in the very same state: a search on many threads must
// leave its object as one thread leaves it.
namespace testpos {

inline bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

#define EXPECT_SAME_FIELD(field) \
    EXPECT_TRUE(sameBits(a.field, b.field)) << #field ": " << a.field << " / " << b.field
#define EXPECT_EQ_FIELD(field) EXPECT_EQ(a.field, b.field) << #field

// Every field of the two objects, doubles to the bit, the course of their last shot and the
// clicks they recorded.
inline void expectSameState(const Rekenen& a, const Rekenen& b) {
    EXPECT_SAME_FIELD(lengte);
    EXPECT_SAME_FIELD(breedte);
    EXPECT_SAME_FIELD(bandBreedte);
    EXPECT_SAME_FIELD(Oy);
    EXPECT_SAME_FIELD(balStraal);
    EXPECT_SAME_FIELD(dt);
    EXPECT_SAME_FIELD(wx);
    EXPECT_SAME_FIELD(wy);
    EXPECT_SAME_FIELD(wvx);
    EXPECT_SAME_FIELD(wvy);
    EXPECT_SAME_FIELD(wvrx);
    EXPECT_SAME_FIELD(wvry);
    EXPECT_SAME_FIELD(wfx);
    EXPECT_SAME_FIELD(wfy);
    EXPECT_SAME_FIELD(rx);
    EXPECT_SAME_FIELD(ry);
    EXPECT_SAME_FIELD(rvx);
    EXPECT_SAME_FIELD(rvy);
    EXPECT_SAME_FIELD(rvrx);
    EXPECT_SAME_FIELD(rvry);
    EXPECT_SAME_FIELD(rfx);
    EXPECT_SAME_FIELD(rfy);
    EXPECT_SAME_FIELD(gx);
    EXPECT_SAME_FIELD(gy);
    EXPECT_SAME_FIELD(gvx);
    EXPECT_SAME_FIELD(gvy);
    EXPECT_SAME_FIELD(gvrx);
    EXPECT_SAME_FIELD(gvry);
    EXPECT_SAME_FIELD(gfx);
    EXPECT_SAME_FIELD(gfy);
    EXPECT_SAME_FIELD(hr);
    EXPECT_EQ_FIELD(raaktband);
    EXPECT_EQ_FIELD(raaktrood);
    EXPECT_EQ_FIELD(raaktgeel);
    EXPECT_EQ_FIELD(llk);
    EXPECT_EQ_FIELD(roodraaktgeel);
    EXPECT_EQ_FIELD(driebander);
    EXPECT_SAME_FIELD(starthoek);
    EXPECT_EQ_FIELD(eerstepad);
    EXPECT_SAME_FIELD(u);
    EXPECT_SAME_FIELD(v);
    EXPECT_EQ_FIELD(geluid);
    EXPECT_SAME_FIELD(wxt);
    EXPECT_SAME_FIELD(wyt);
    EXPECT_SAME_FIELD(rxt);
    EXPECT_SAME_FIELD(ryt);
    EXPECT_SAME_FIELD(gxt);
    EXPECT_SAME_FIELD(gyt);
    EXPECT_TRUE(a.verloop() == b.verloop()) << "the course of the last shot";
    EXPECT_EQ(a.klikken(), b.klikken()) << "clicks";
}

#undef EXPECT_SAME_FIELD
#undef EXPECT_EQ_FIELD

}  // namespace testpos
