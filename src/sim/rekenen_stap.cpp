// The time step. A step predicts every cushion and ball contact from the state at its start,
// moves all balls up to the earliest one (or by the full 0.02 s), then answers every contact
// predicted for exactly that moment. The arithmetic follows a fixed order on purpose: the
// motion is chaotic, so a reordered sum changes where a long shot ends.
//
// The step is the inner loop of every search, so it skips work whose outcome is already known
// (a ball too slow to move, a step without contacts, a clamp that cannot move a ball) and
// compares squared distances where that decides exactly as the root would. Every shortcut
// gives the same bits as the full formulas; the replay test holds a large set of shots to that.
//
// Each step is numbered in the shot's course, where the contact response notes its cushions
// and contacts and the separation pass the first push of each pair of balls. A ball pushed
// along without a contact of the two counts as touched at its first push: at rest, where only
// the counters are worked out again and no ball moves.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

using namespace biljart;

namespace {

constexpr double kScheiding2 = kScheiding * kScheiding;  // px²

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

inline bool rolt(double d) { return Rekenen::Teken(d) == 0; }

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

// One pixel per axis away from `van`; an equal coordinate moves up by one.
void duwWeg(double vanX, double vanY, double& x, double& y) {
    x = x < vanX ? x - 1 : x + 1;
    y = y < vanY ? y - 1 : y + 1;
}

// Whether the centres lie 19 or less apart: sqrt(s) <= 19. With a correctly rounded root,
// s <= 361 always gives a root of at most 19 and s > 362 one above it; only in between can
// the rounded root of an s above 361 still be 19, so there the root itself decides.
inline bool teDichtbij(double ax, double ay, double bx, double by) {
    const double s = (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
    if (s <= kScheiding2) return true;
    if (s > kScheiding2 + 1) return false;
    return std::sqrt(s) <= kScheiding;
}

// Keeps a red or yellow ball off the cushions; the white ball is carried along each pixel.
// Near the right and bottom lines x and x + 9 share one binary exponent, so x + 9 >= 728 is
// exact and decides as x >= 719 does (likewise y + 9 >= 383 as y >= 374).
void klem(double& x, double& y, double& wx, double& wy) {
    while (x <= kLinks) {
        x = x + 1;
        wx = wx + 1;
    }
    while (y <= kBoven) {
        y = y + 1;
        wy = wy + 1;
    }
    while (x >= kRechts) {
        x = x - 1;
        wx = wx - 1;
    }
    while (y >= kOnder) {
        y = y - 1;
        wy = wy - 1;
    }
}

static_assert(kLinks == kBandBreedte + kBalStraal && kBoven == kOy + kBalStraal);
static_assert(kRechts + kBalStraal == kLengte - kBandBreedte);
static_assert(kOnder + kBalStraal == kBreedte - kBandBreedte);

}  // namespace

void Rekenen::stapEen() {
    verloop_.volgendeStap();
    EventVector ev{kDt,
                   bandTijd(wx, wvx, kLinks, kRechts),
                   bandTijd(wy, wvy, kBoven, kOnder),
                   bandTijd(rx, rvx, kLinks, kRechts),
                   bandTijd(ry, rvy, kBoven, kOnder),
                   bandTijd(gx, gvx, kLinks, kRechts),
                   bandTijd(gy, gvy, kBoven, kOnder),
                   botsTijd(wx - rx, wy - ry, wvx - rvx, wvy - rvy),
                   botsTijd(wx - gx, wy - gy, wvx - gvx, wvy - gvy),
                   botsTijd(gx - rx, gy - ry, gvx - rvx, gvy - rvy)};

    // kleinsteT, noting whether it marks an entry: once some entry is at or below the minimum
    // so far, the final minimum is the value of an entry, which is then marked. The minimum
    // never exceeds kDt; testing that constant first passes over "no contact" entries sooner.
    double h = ev[0];
    bool contact = false;
    for (int i = 1; i <= 9; ++i) {
        if (ev[i] <= kDt && ev[i] <= h) {
            h = ev[i] < h ? ev[i] : h;  // an equal -0.0 must not replace 0.0
            contact = true;
        }
    }

    if (h > kKortsteStap) {
        Bal w{wx, wy, wvx, wvy, wvrx, wvry};
        if (beweeg(w, wfx, wfy, h, hr)) {
            wx = w.x, wy = w.y, wvx = w.vx, wvy = w.vy, wvrx = w.vrx, wvry = w.vry;
            eerstePad(wx, wy, wvx, wvy, u, v, eerstepad, h);
        }
        Bal r{rx, ry, rvx, rvy, rvrx, rvry};
        if (beweeg(r, rfx, rfy, h, hr)) {
            rx = r.x, ry = r.y, rvx = r.vx, rvy = r.vy, rvrx = r.vrx, rvry = r.vry;
        }
        Bal g{gx, gy, gvx, gvy, gvrx, gvry};
        if (beweeg(g, gfx, gfy, h, hr)) {
            gx = g.x, gy = g.y, gvx = g.vx, gvy = g.vy, gvrx = g.vrx, gvry = g.vry;
        }
    }

    // With no entry marked the contact response has nothing to answer.
    if (contact) {
        for (int i = 1; i <= 9; ++i) ev[i] = ev[i] == h ? 1 : -1;
        snelheidVerandering(ev);
    }
}

bool Rekenen::stapTwee() {
    // Each loop tests as `while` does; a pass that pushes is noted in the shot's course.
    if (teDichtbij(wx, wy, gx, gy)) {
        do duwWeg(wx, wy, gx, gy);
        while (teDichtbij(wx, wy, gx, gy));
        verloop_.duw(Gebeurtenis::WitDuwtGeel, tellers());
    }
    klem(gx, gy, wx, wy);

    if (teDichtbij(wx, wy, rx, ry)) {
        do duwWeg(wx, wy, rx, ry);
        while (teDichtbij(wx, wy, rx, ry));
        verloop_.duw(Gebeurtenis::WitDuwtRood, tellers());
    }
    klem(rx, ry, wx, wy);

    // The clamp just above left red inside all four lines: only a push takes it out again.
    if (teDichtbij(gx, gy, rx, ry)) {
        do duwWeg(gx, gy, rx, ry);
        while (teDichtbij(gx, gy, rx, ry));
        verloop_.duw(Gebeurtenis::GeelDuwtRood, tellers());
        klem(rx, ry, wx, wy);
    }

    if (std::fabs(wvx) + std::fabs(wvy) + std::fabs(gvx) + std::fabs(gvy) + std::fabs(rvx) +
            std::fabs(rvy) <
        kRustDrempel) {
        wvx = wvy = wvrx = wvry = wfx = wfy = 0;
        rvx = rvy = rvrx = rvry = rfx = rfy = 0;
        gvx = gvy = gvrx = gvry = gfx = gfy = 0;
        if (verloop_.telNog()) telDuwenMee();
        return false;
    }
    return true;
}

double Rekenen::kleinsteT(EventVector& ev) const {
    double m = ev[0];
    for (int i = 1; i <= 9; ++i) {
        if (ev[i] < m) m = ev[i];
    }
    for (int i = 1; i <= 9; ++i) ev[i] = ev[i] == m ? 1 : -1;
    return m;
}

int Rekenen::Teken(double d) {
    if (d > kRolMarge) return 1;
    if (d < -kRolMarge) return -1;
    return 0;
}

double Rekenen::tx(double x, double vx) const { return bandTijd(x, vx, kLinks, kRechts); }

double Rekenen::ty(double y, double vy) const { return bandTijd(y, vy, kBoven, kOnder); }

double Rekenen::txy(double dx, double dy, double dvx, double dvy) const {
    return botsTijd(dx, dy, dvx, dvy);
}

void Rekenen::pasSnelheidAan(int ij, double x, double vx, double y, double vy, double delT,
                             double vrx, double vry, double fx, double fy) {
    Bal b{x, y, vx, vy, vrx, vry};
    if (!beweeg(b, fx, fy, delT, hr)) return;
    switch (ij) {
        case 0:
            wx = b.x, wy = b.y, wvx = b.vx, wvy = b.vy, wvrx = b.vrx, wvry = b.vry;
            eerstePad(wx, wy, wvx, wvy, u, v, eerstepad, delT);
            break;
        case 1:
            rx = b.x, ry = b.y, rvx = b.vx, rvy = b.vy, rvrx = b.vrx, rvry = b.vry;
            break;
        default:
            gx = b.x, gy = b.y, gvx = b.vx, gvy = b.vy, gvrx = b.vrx, gvry = b.vry;
            break;
    }
}
