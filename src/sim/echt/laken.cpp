#include "laken.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constanten.h"

// Sliding: with u = v + w x (R down) the slip of the contact point, friction -mu_s m g u/|u| at
// the contact gives dv/dt = -mu_s g u/|u| and, through its torque about the centre,
// dw/dt = (5 mu_s g / 2R) (R down x u/|u|) / R; both are constant, so v and w are linear and the
// centre's path a parabola [Coriolis; LG]. The slip falls at (7/2) mu_s g along its own
// direction, so it stays in that direction until it is gone.
namespace echt {

namespace {

constexpr double kR = kBalStraal;

// The slip of the contact point with the cloth: v + w x (0, 0, R).
struct Slip {
    double x, y;
};
Slip slip(const Kogel& k) { return {k.vx + kR * k.w.y, k.vy - kR * k.w.x}; }

void rolSpin(Kogel& k) {
    k.w.x = k.vy / kR;
    k.w.y = -k.vx / kR;
}

double verminderd(double w, double dt) {
    const double rest = std::abs(w) - kDraaiVertraging * dt;
    return rest > 0 ? std::copysign(rest, w) : 0.0;
}

// No translation left: spinning on the spot, or at rest.
Kogel zonderTranslatie(Kogel k) {
    k.vx = k.vy = 0;
    k.w.x = k.w.y = 0;
    if (std::abs(k.w.z) > kDraaiDrempel) {
        k.fase = Fase::draaien;
    } else {
        k.w.z = 0;
        k.fase = Fase::rust;
    }
    return k;
}

}  // namespace

Kogel rollend(Kogel k) {
    if (std::hypot(k.vx, k.vy) <= kSnelheidDrempel) return zonderTranslatie(k);
    rolSpin(k);
    k.fase = Fase::rollen;
    return k;
}

Kogel zonderSlip(Kogel k) {
    const Slip u = slip(k);
    k.vx -= 2.0 / 7.0 * u.x;
    k.vy -= 2.0 / 7.0 * u.y;
    return rollend(k);
}

Kogel gevestigd(Kogel k) {
    const Slip u = slip(k);
    if (std::hypot(u.x, u.y) > kSlipDrempel) {
        k.fase = Fase::glijden;
        return k;
    }
    return zonderSlip(k);
}

double faseDuur(const Kogel& k) {
    switch (k.fase) {
        case Fase::glijden: {
            const Slip u = slip(k);
            return 2 * std::hypot(u.x, u.y) / (7 * kGlijVertraging);
        }
        case Fase::rollen:
            return std::hypot(k.vx, k.vy) / kRolVertraging;
        case Fase::draaien:
            return std::abs(k.w.z) / kDraaiVertraging;
        case Fase::rust:
            break;
    }
    return std::numeric_limits<double>::infinity();
}

Versnelling versnelling(const Kogel& k) {
    if (k.fase == Fase::glijden) {
        const Slip u = slip(k);
        const double n = std::hypot(u.x, u.y);
        return {-kGlijVertraging * u.x / n, -kGlijVertraging * u.y / n};
    }
    if (k.fase == Fase::rollen) {
        const double n = std::hypot(k.vx, k.vy);
        return {-kRolVertraging * k.vx / n, -kRolVertraging * k.vy / n};
    }
    return {};
}

Kogel verder(const Kogel& k, double dt) {
    // Past the phase's end the formulas would run backwards (a slip or a speed through zero).
    if (k.fase == Fase::glijden || k.fase == Fase::rollen) dt = std::min(dt, faseDuur(k));
    Kogel n = k;
    n.w.z = verminderd(k.w.z, dt);
    if (k.fase == Fase::glijden || k.fase == Fase::rollen) {
        const Versnelling a = versnelling(k);
        n.x = k.x + k.vx * dt + 0.5 * a.x * dt * dt;
        n.y = k.y + k.vy * dt + 0.5 * a.y * dt * dt;
        n.vx = k.vx + a.x * dt;
        n.vy = k.vy + a.y * dt;
        if (k.fase == Fase::rollen) {
            rolSpin(n);
        } else {
            // The torque of the friction force m a at the contact, R below the centre.
            constexpr double kHoek = 2.5 / kR;  // (m R / I), 1/m
            n.w.x = k.w.x - kHoek * a.y * dt;
            n.w.y = k.w.y + kHoek * a.x * dt;
        }
    }
    return n;
}

Kogel naOvergang(const Kogel& k) {
    Kogel n = verder(k, faseDuur(k));
    switch (k.fase) {
        case Fase::glijden:
            return rollend(n);
        case Fase::rollen:
            return zonderTranslatie(n);
        case Fase::draaien:
            n.w.z = 0;
            return zonderTranslatie(n);
        case Fase::rust:
            break;
    }
    return n;
}

double energie(const Kogel& k) {
    return 0.5 * kBalMassa * (k.vx * k.vx + k.vy * k.vy) + 0.5 * kTraagheid * punt(k.w, k.w);
}

}  // namespace echt
