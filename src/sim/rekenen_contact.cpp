// Contact response: rebounds, ball-ball exchanges, the counters and the three-cushion rule,
// the side-spin kick and the click. Positions are never changed here; entries are answered
// in ascending order and each response sees what the earlier ones left, and is noted in the
// shot's course in that order.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

using namespace biljart;

namespace {

struct Bal {
    double& x;
    double& y;
    double& vx;
    double& vy;
};

// Swap the velocity components along the line of centres (equal masses, no loss).
void wissel(Bal a, Bal b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double f = ((b.vx - a.vx) * dx + (b.vy - a.vy) * dy) / (dx * dx + dy * dy);
    a.vx = a.vx + f * dx;
    a.vy = a.vy + f * dy;
    b.vx = b.vx - f * dx;
    b.vy = b.vy - f * dy;
}

void vernieuwSlip(double vx, double vy, double vrx, double vry, double& fx, double& fy) {
    const double sx = vrx - vx;
    const double sy = vry - vy;
    const double n = std::sqrt(sx * sx + sy * sy);
    if (n > kSlipMinimum) {
        fx = sx / n;
        fy = sy / n;
    } else {
        fx = 0;
        fy = 0;
    }
}

// The cushion keeps two fifths of the roll velocity along both axes (it divides by 2.5) and
// reverses the velocity across it at 85 %.
void band(double& vDwars, double& vrx, double& vry) {
    vDwars = kBandTerug * vDwars;
    vrx = vrx / kBandRol;
    vry = vry / kBandRol;
}

// How hard the two balls met: the sum of their velocities along the line of centres, after
// the exchange, scaled so that 780 px/s and more play at full volume.
double klikVolume(Bal a, Bal b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double m =
        std::fabs((a.vx + b.vx) * dx + (a.vy + b.vy) * dy) / std::sqrt(dx * dx + dy * dy);
    const double volume = m / kKlikSchaal;
    return volume > 1.0 ? 1.0 : volume;
}

}  // namespace

void Rekenen::klik(double volume) {
    sound1->setVolume(volume);
    sound1->play();
}

void Rekenen::snelheidVerandering(const EventVector& ev) {
    const Bal wit{wx, wy, wvx, wvy};
    const Bal rood{rx, ry, rvx, rvy};
    const Bal geel{gx, gy, gvx, gvy};

    for (int i = 1; i <= 9; ++i) {
        if (!(ev[i] > 0)) continue;
        switch (i) {
            case 1:
                band(wvx, wvrx, wvry);
                raaktband = raaktband + 1;
                if (llk > 1) {
                    wvx = wvx / kLangeBandDemping;
                    wvy = wvy / kLangeBandDemping;
                    wvrx = wvrx / kLangeBandDemping;
                    wvry = wvry / kLangeBandDemping;
                }
                llk = 0;
                vernieuwSlip(wvx, wvy, wvrx, wvry, wfx, wfy);
                if (wx < lengte / 2) {
                    wvy = wvy - hr / kWortel5;
                    verloop_.band(Kussen::Links);
                } else {
                    wvy = wvy + hr / kWortel5;
                    verloop_.band(Kussen::Rechts);
                }
                hr = hr / kWortel2;
                break;
            case 2:
                band(wvy, wvrx, wvry);
                raaktband = raaktband + 1;
                llk = llk + 1;
                vernieuwSlip(wvx, wvy, wvrx, wvry, wfx, wfy);
                if (wy < breedte / 2) {
                    wvx = wvx + hr / kWortel5;
                    verloop_.band(Kussen::Boven);
                } else {
                    wvx = wvx - hr / kWortel5;
                    verloop_.band(Kussen::Onder);
                }
                hr = hr / kWortel2;
                break;
            case 3:
                band(rvx, rvrx, rvry);
                vernieuwSlip(rvx, rvy, rvrx, rvry, rfx, rfy);
                break;
            case 4:
                band(rvy, rvrx, rvry);
                vernieuwSlip(rvx, rvy, rvrx, rvry, rfx, rfy);
                break;
            case 5:
                band(gvx, gvrx, gvry);
                vernieuwSlip(gvx, gvy, gvrx, gvry, gfx, gfy);
                break;
            case 6:
                band(gvy, gvrx, gvry);
                vernieuwSlip(gvx, gvy, gvrx, gvry, gfx, gfy);
                break;
            case 7:
                wissel(wit, rood);
                verloop_.contact(Gebeurtenis::WitRood, tellers());
                telWitContact(raaktrood, raaktgeel, raaktband, roodraaktgeel, driebander);
                vernieuwSlip(wvx, wvy, wvrx, wvry, wfx, wfy);
                vernieuwSlip(rvx, rvy, rvrx, rvry, rfx, rfy);
                if (geluid) klik(klikVolume(wit, rood));
                break;
            case 8:
                wissel(wit, geel);
                verloop_.contact(Gebeurtenis::WitGeel, tellers());
                telWitContact(raaktgeel, raaktrood, raaktband, roodraaktgeel, driebander);
                vernieuwSlip(wvx, wvy, wvrx, wvry, wfx, wfy);
                vernieuwSlip(gvx, gvy, gvrx, gvry, gfx, gfy);
                if (geluid) klik(klikVolume(wit, geel));
                break;
            default:
                wissel(geel, rood);
                verloop_.contact(Gebeurtenis::RoodGeel, tellers());
                roodraaktgeel = true;
                vernieuwSlip(rvx, rvy, rvrx, rvry, rfx, rfy);
                vernieuwSlip(gvx, gvy, gvrx, gvry, gfx, gfy);
                if (geluid) klik(klikVolume(geel, rood));
                break;
        }
    }
}
