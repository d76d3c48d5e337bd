#pragma once

// The parts of the time step, each the one the step itself uses: the contact prediction, the
// earliest contact, the motion update and the first path. Inline, so the step stays one piece
// of code; tests call the same functions.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

namespace biljart::stap {

// A ball this slow across a line is taken as not heading for it: the division below would
// give a time far beyond any step, or none at all for a speed of zero.
constexpr double kBandStil = 1e-05;  // px/s
// Two balls whose velocities differ this little squared do not approach each other.
constexpr double kBotsStil2 = 1e-05;  // (px/s)²
// Contact times at or below this lie in the past or at the very moment of a contact just
// answered: two balls that have just touched sit exactly 18 apart and would otherwise be
// predicted to meet again at once, a step of no length, over and over.
constexpr double kBotsNaTijd = 1e-06;  // s

// Time until a centre at p moving at v reaches the line lo or hi, looking one full step
// ahead, or kGeenContact.
inline double bandTijd(double p, double v, double lo, double hi) {
    if (std::fabs(v) < kBandStil) return kGeenContact;
    if (p + v * kDt < lo) return (lo - p) / v;
    if (p + v * kDt > hi) return (hi - p) / v;
    return kGeenContact;
}

// Time until two centres with difference (dx, dy) and relative velocity (dvx, dvy) are 18
// apart: the earlier root, else the later one, else kGeenContact.
inline double botsTijd(double dx, double dy, double dvx, double dvy) {
    const double a = dvx * dvx + dvy * dvy;
    if (a < kBotsStil2) return kGeenContact;
    const double b = 2 * (dvx * dx + dvy * dy);
    const double c = dx * dx + dy * dy - kRaakAfstand2;
    const double D = b * b - 4 * a * c;
    if (D < 0) return kGeenContact;
    const double wortel = std::sqrt(D);
    const double t1 = (-b - wortel) / (2 * a);
    if (kBotsNaTijd < t1 && t1 < kGeenContact) return t1;
    const double t2 = (-b + wortel) / (2 * a);
    if (kBotsNaTijd < t2 && t2 < kGeenContact) return t2;
    return kGeenContact;
}

// The sign of a velocity difference with a margin: 0 while the ball rolls in that axis.
inline int teken(double d) {
    if (d > kRolMarge) return 1;
    if (d < -kRolMarge) return -1;
    return 0;
}

inline bool rolt(double d) { return teken(d) == 0; }

// Position, velocity and roll velocity of one ball during its motion update.
struct Bal {
    double x, y, vx, vy, vrx, vry;
};

// The motion update of one ball over delT with slip direction (fx, fy). Answers false, with
// nothing changed, for a ball too slow to move; a moving ball also lets the side spin decay.
inline bool beweeg(Bal& b, double fx, double fy, double delT, double& hr) {
    const double snelheid2 = b.vx * b.vx + b.vy * b.vy;
    if (snelheid2 <= kBeweegDrempel) return false;

    b.x = b.x + b.vx * delT;
    b.y = b.y + b.vy * delT;

    if (hr > 0) {
        hr = hr - kZijEffectVerval * delT;
        if (hr < 0) hr = 0;
    }
    if (hr < 0) {
        hr = hr + kZijEffectVerval * delT;
        if (hr > 0) hr = 0;
    }

    if (rolt(b.vx - b.vrx) && rolt(b.vy - b.vry)) {
        // Rolling resistance along the velocity at the start of the step; only a rolling
        // ball needs its direction.
        const double snelheid = std::sqrt(snelheid2);
        const double qx = kRolVertraging * b.vx / snelheid;
        const double qy = kRolVertraging * b.vy / snelheid;
        b.vx = b.vx + qx * delT;
        b.vy = b.vy + qy * delT;
        b.vrx = b.vrx + qx * delT;
        b.vry = b.vry + qy * delT;
    } else {
        b.vx = b.vx + kAlpha * delT * fx;
        b.vy = b.vy + kAlpha * delT * fy;
        b.vrx = b.vrx - kRolWinst * kAlpha * delT * fx;
        b.vry = b.vry - kRolWinst * kAlpha * delT * fy;
    }

    const double sx = b.vrx - b.vx;
    const double sy = b.vry - b.vy;
    const double restX = sx - kSnapTerm * fx;
    const double restY = sy - kSnapTerm * fy;
    if (sx * sx + sy * sy <= restX * restX + restY * restY) {
        b.vrx = b.vx;
        b.vry = b.vy;
    }
    return true;
}

// The white ball's first path ends on the ghost point when a full step brings it close
// enough, and ends anyway at the first shortened step.
inline void eerstePad(double& wx, double& wy, double wvx, double wvy, double u, double v,
                      bool& eerstepad, double delT) {
    if (delT == kDt) {
        if (eerstepad) {
            const double ex = wx - u;
            const double ey = wy - v;
            if (ex * ex + ey * ey < kEerstePadFactor * (wvx * wvx + wvy * wvy) * (delT * delT)) {
                wx = u;
                wy = v;
                eerstepad = false;
            }
        }
    } else {
        eerstepad = false;
    }
}

// The event vector of a step: the full step, then the time to each ball's next cushion line
// (white x, y, red x, y, yellow x, y) and to each pair's contact (white-red, white-yellow,
// yellow-red), looking one full step ahead; kGeenContact where none.
inline Rekenen::EventVector voorspel(const Rekenen& r) {
    return {kDt,
            bandTijd(r.wx, r.wvx, kLinks, kRechts),
            bandTijd(r.wy, r.wvy, kBoven, kOnder),
            bandTijd(r.rx, r.rvx, kLinks, kRechts),
            bandTijd(r.ry, r.rvy, kBoven, kOnder),
            bandTijd(r.gx, r.gvx, kLinks, kRechts),
            bandTijd(r.gy, r.gvy, kBoven, kOnder),
            botsTijd(r.wx - r.rx, r.wy - r.ry, r.wvx - r.rvx, r.wvy - r.rvy),
            botsTijd(r.wx - r.gx, r.wy - r.gy, r.wvx - r.gvx, r.wvy - r.gvy),
            botsTijd(r.gx - r.rx, r.gy - r.ry, r.gvx - r.rvx, r.gvy - r.rvy)};
}

// The length of the step, the smallest entry, and whether it is a contact's.
struct Kleinste {
    double h;
    bool contact;
};

// Once some entry is at or below the minimum so far, the final minimum is the value of an
// entry, which is then marked. The minimum never exceeds kDt; testing that constant first
// passes over "no contact" entries sooner.
inline Kleinste kleinsteT(const Rekenen::EventVector& ev) {
    double h = ev[0];
    bool contact = false;
    for (int i = 1; i <= 9; ++i) {
        if (ev[i] <= kDt && ev[i] <= h) {
            h = ev[i] < h ? ev[i] : h;  // an equal -0.0 must not replace 0.0
            contact = true;
        }
    }
    return {h, contact};
}

// Marks the entries of the contacts at time h with 1, every other with -1.
inline void markeer(Rekenen::EventVector& ev, double h) {
    for (int i = 1; i <= 9; ++i) ev[i] = ev[i] == h ? 1 : -1;
}

// Every ball moved over h: white (ending its first path where due), red, yellow.
inline void beweegAlle(Rekenen& r, double h) {
    Bal w{r.wx, r.wy, r.wvx, r.wvy, r.wvrx, r.wvry};
    if (beweeg(w, r.wfx, r.wfy, h, r.hr)) {
        r.wx = w.x, r.wy = w.y, r.wvx = w.vx, r.wvy = w.vy, r.wvrx = w.vrx, r.wvry = w.vry;
        eerstePad(r.wx, r.wy, r.wvx, r.wvy, r.u, r.v, r.eerstepad, h);
    }
    Bal b{r.rx, r.ry, r.rvx, r.rvy, r.rvrx, r.rvry};
    if (beweeg(b, r.rfx, r.rfy, h, r.hr)) {
        r.rx = b.x, r.ry = b.y, r.rvx = b.vx, r.rvy = b.vy, r.rvrx = b.vrx, r.rvry = b.vry;
    }
    Bal g{r.gx, r.gy, r.gvx, r.gvy, r.gvrx, r.gvry};
    if (beweeg(g, r.gfx, r.gfy, h, r.hr)) {
        r.gx = g.x, r.gy = g.y, r.gvx = g.vx, r.gvy = g.vy, r.gvrx = g.vrx, r.gvry = g.vry;
    }
}

}  // namespace biljart::stap
