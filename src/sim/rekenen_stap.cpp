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
#include "stap_delen.h"

using namespace biljart;

namespace {

constexpr double kScheiding2 = kScheiding * kScheiding;  // px²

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
    EventVector ev = stap::voorspel(*this);
    const stap::Kleinste k = stap::kleinsteT(ev);
    if (k.h > kKortsteStap) stap::beweegAlle(*this, k.h);
    // With no entry marked the contact response has nothing to answer.
    if (k.contact) {
        stap::markeer(ev, k.h);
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
