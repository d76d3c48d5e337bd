#pragma once

#include "staat.h"
#include "vector3.h"

// A ball's state in the engine's own frame (x right, y down the table, z down into the cloth):
// the same numbers as a `Bal` except the spin's z, which here is the component on the downward
// axis (the `Bal`'s spin.z is on the upward one).
namespace echt {

struct Kogel {
    double x = 0, y = 0;    // m
    double vx = 0, vy = 0;  // m/s
    R3 w;                   // rad/s
    Fase fase = Fase::rust;
};

constexpr Kogel naarKogel(const Bal& b) {
    return {b.pos.x, b.pos.y, b.vel.x, b.vel.y, {b.spin.x, b.spin.y, -b.spin.z}, b.fase};
}

constexpr Bal naarBal(const Kogel& k) {
    return {{k.x, k.y}, {k.vx, k.vy}, {k.w.x, k.w.y, -k.w.z}, k.fase};
}

}  // namespace echt
