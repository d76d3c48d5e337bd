// The time step. A step predicts every cushion and ball contact from the state at its start,
// moves all balls up to the earliest one (or by the full 0.02 s), then answers every contact
// predicted for exactly that moment. The arithmetic follows a fixed order on purpose: the
// motion is chaotic, so a reordered sum changes where a long shot ends.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

using namespace biljart;

namespace {

// One pixel per axis away from `van`; an equal coordinate moves up by one.
void duwWeg(double vanX, double vanY, double& x, double& y) {
    x = x < vanX ? x - 1 : x + 1;
    y = y < vanY ? y - 1 : y + 1;
}

double afstand(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// Keeps a red or yellow ball off the cushions; the white ball is carried along each pixel.
void klem(double& x, double& y, double& wx, double& wy) {
    while (x <= kBandBreedte + kBalStraal) {
        x = x + 1;
        wx = wx + 1;
    }
    while (y <= kOy + kBalStraal) {
        y = y + 1;
        wy = wy + 1;
    }
    while (x + kBalStraal >= kLengte - kBandBreedte) {
        x = x - 1;
        wx = wx - 1;
    }
    while (y + kBalStraal >= kBreedte - kBandBreedte) {
        y = y - 1;
        wy = wy - 1;
    }
}

}  // namespace

void Rekenen::stapEen() {
    EventVector ev{dt,
                   tx(wx, wvx),
                   ty(wy, wvy),
                   tx(rx, rvx),
                   ty(ry, rvy),
                   tx(gx, gvx),
                   ty(gy, gvy),
                   txy(wx - rx, wy - ry, wvx - rvx, wvy - rvy),
                   txy(wx - gx, wy - gy, wvx - gvx, wvy - gvy),
                   txy(gx - rx, gy - ry, gvx - rvx, gvy - rvy)};
    const double h = kleinsteT(ev);
    if (h > kKortsteStap) {
        pasSnelheidAan(0, wx, wvx, wy, wvy, h, wvrx, wvry, wfx, wfy);
        pasSnelheidAan(1, rx, rvx, ry, rvy, h, rvrx, rvry, rfx, rfy);
        pasSnelheidAan(2, gx, gvx, gy, gvy, h, gvrx, gvry, gfx, gfy);
    }
    snelheidVerandering(ev);
}

bool Rekenen::stapTwee() {
    while (afstand(wx, wy, gx, gy) <= kScheiding) duwWeg(wx, wy, gx, gy);
    klem(gx, gy, wx, wy);

    while (afstand(wx, wy, rx, ry) <= kScheiding) duwWeg(wx, wy, rx, ry);
    klem(rx, ry, wx, wy);

    while (afstand(gx, gy, rx, ry) <= kScheiding) duwWeg(gx, gy, rx, ry);
    klem(rx, ry, wx, wy);

    if (std::fabs(wvx) + std::fabs(wvy) + std::fabs(gvx) + std::fabs(gvy) + std::fabs(rvx) +
            std::fabs(rvy) <
        kRustDrempel) {
        wvx = wvy = wvrx = wvry = wfx = wfy = 0;
        rvx = rvy = rvrx = rvry = rfx = rfy = 0;
        gvx = gvy = gvrx = gvry = gfx = gfy = 0;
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

double Rekenen::tx(double x, double vx) const {
    if (std::fabs(vx) < 1e-05) return kGeenContact;
    if (x + vx * dt < kLinks) return (kLinks - x) / vx;
    if (x + vx * dt > kRechts) return (kRechts - x) / vx;
    return kGeenContact;
}

double Rekenen::ty(double y, double vy) const {
    if (std::fabs(vy) < 1e-05) return kGeenContact;
    if (y + vy * dt < kBoven) return (kBoven - y) / vy;
    if (y + vy * dt > kOnder) return (kOnder - y) / vy;
    return kGeenContact;
}

double Rekenen::txy(double dx, double dy, double dvx, double dvy) const {
    const double a = dvx * dvx + dvy * dvy;
    if (a < 1e-05) return kGeenContact;
    const double b = 2 * (dvx * dx + dvy * dy);
    const double c = dx * dx + dy * dy - 4 * balStraal * balStraal;
    const double D = b * b - 4 * a * c;
    if (D < 0) return kGeenContact;
    const double t1 = (-b - std::sqrt(D)) / (2 * a);
    if (1e-06 < t1 && t1 < kGeenContact) return t1;
    const double t2 = (-b + std::sqrt(D)) / (2 * a);
    if (1e-06 < t2 && t2 < kGeenContact) return t2;
    return kGeenContact;
}

void Rekenen::pasSnelheidAan(int ij, double x, double vx, double y, double vy, double delT,
                             double vrx, double vry, double fx, double fy) {
    const double snelheid2 = vx * vx + vy * vy;
    if (snelheid2 <= kBeweegDrempel) return;
    const double snelheid = std::sqrt(snelheid2);
    const double qx = kRolVertraging * vx / snelheid;
    const double qy = kRolVertraging * vy / snelheid;

    x = x + vx * delT;
    y = y + vy * delT;

    if (hr > 0) {
        hr = hr - kZijEffectVerval * delT;
        if (hr < 0) hr = 0;
    }
    if (hr < 0) {
        hr = hr + kZijEffectVerval * delT;
        if (hr > 0) hr = 0;
    }

    if (Teken(vx - vrx) == 0 && Teken(vy - vry) == 0) {
        vx = vx + qx * delT;
        vy = vy + qy * delT;
        vrx = vrx + qx * delT;
        vry = vry + qy * delT;
    } else {
        vx = vx + kAlpha * delT * fx;
        vy = vy + kAlpha * delT * fy;
        vrx = vrx - kRolWinst * kAlpha * delT * fx;
        vry = vry - kRolWinst * kAlpha * delT * fy;
    }

    const double sx = vrx - vx;
    const double sy = vry - vy;
    const double restX = sx - kSnapTerm * fx;
    const double restY = sy - kSnapTerm * fy;
    if (sx * sx + sy * sy <= restX * restX + restY * restY) {
        vrx = vx;
        vry = vy;
    }

    switch (ij) {
        case 0:
            wx = x, wy = y, wvx = vx, wvy = vy, wvrx = vrx, wvry = vry;
            break;
        case 1:
            rx = x, ry = y, rvx = vx, rvy = vy, rvrx = vrx, rvry = vry;
            break;
        default:
            gx = x, gy = y, gvx = vx, gvy = vy, gvrx = vrx, gvry = vry;
            break;
    }

    if (ij == 0) {
        if (delT == dt) {
            if (eerstepad) {
                const double ex = wx - u;
                const double ey = wy - v;
                if (ex * ex + ey * ey <
                    kEerstePadFactor * (wvx * wvx + wvy * wvy) * (delT * delT)) {
                    wx = u;
                    wy = v;
                    eerstepad = false;
                }
            }
        } else {
            eerstepad = false;
        }
    }
}
