// Construction, the shot snapshot, the counters and the two launches.
#include <cmath>

#include "constanten.h"
#include "rekenen.h"

using namespace biljart;

Rekenen::Rekenen(const Startvector& start, std::shared_ptr<ClickSound> sound) {
    // The audio device and the click are opened by whoever made `sound`, before this runs,
    // so a missing device or file ends start-up before any state exists.
    geluid = true;
    starten(start);
    wvx = wvy = rvx = rvy = gvx = gvy = 0;
    wvrx = wvry = rvrx = rvry = gvrx = gvry = 0;
    hr = 0;
    llk = 0;
    raaktband = raaktrood = raaktgeel = 0;
    roodraaktgeel = driebander = false;
    if (sound) {
        sound1 = std::move(sound);
    } else {
        recorder_ = std::make_shared<RecordingClickSound>();
        sound1 = recorder_;
    }
    begintVerloop();
}

void Rekenen::begintVerloop() { verloop_.nieuwSchot(tellers()); }

void Rekenen::telDuwenMee() {
    const biljart::Tellers t = verloop_.herteld(tellers());
    raaktrood = t.raaktrood;
    raaktgeel = t.raaktgeel;
    roodraaktgeel = t.roodraaktgeel;
    driebander = t.driebander;
    verloop_.geteld();
}

const std::vector<double>& Rekenen::klikken() const {
    static const std::vector<double> none;
    return recorder_ ? recorder_->plays : none;
}

void Rekenen::starten(const Startvector& start) {
    gx = start[0];
    gy = start[1];
    wx = start[2];
    wy = start[3];
    rx = start[4];
    ry = start[5];
}

void Rekenen::history() {
    wxt = wx;
    wyt = wy;
    rxt = rx;
    ryt = ry;
    gxt = gx;
    gyt = gy;
}

void Rekenen::terugzetten() {
    wx = wxt;
    wy = wyt;
    rx = rxt;
    ry = ryt;
    gx = gxt;
    gy = gyt;
}

void Rekenen::terugzetten2() {
    raaktband = 0;
    raaktrood = 0;
    raaktgeel = 0;
    roodraaktgeel = false;
}

bool Rekenen::carambole() const { return raaktrood > 0 && raaktgeel > 0; }

bool Rekenen::beurt() {
    const bool caram = carambole();
    raaktrood = 0;
    raaktgeel = 0;
    raaktband = 0;
    roodraaktgeel = false;
    driebander = false;
    return !caram;
}

void Rekenen::startpositie(double vaart, double mikX_x0, double mikY_y0) {
    eerstepad = true;
    const double snelheidsFactor =
        kBalHoogte /
        std::sqrt(25 * (mikX_x0 * mikX_x0 + mikY_y0 * mikY_y0) + kBalHoogte * kBalHoogte);
    wvx = std::cos(starthoek) * vaart * kMaxSnelheid * snelheidsFactor;
    wvy = std::sin(starthoek) * vaart * kMaxSnelheid * snelheidsFactor;
    // Only these two, as the launch has always done: after a shot that came to rest every
    // velocity is zero anyway, and a search's first trial after a state that did not come to
    // rest plays with what the rest of it left (the identity tests hold it to that).
    rvx = 0;
    gvy = 0;
    wvrx = -5.0 * mikY_y0 / kBalHoogte * wvx;
    wvry = -5.0 * mikY_y0 / kBalHoogte * wvy;
    hr = 5.0 * mikX_x0 / kBalHoogte * std::sqrt(wvx * wvx + wvy * wvy) * (vaart * vaart * vaart);
    const double n = std::sqrt((wvrx - wvx) * (wvrx - wvx) + (wvry - wvy) * (wvry - wvy));
    wfx = (wvrx - wvx) / n;
    wfy = (wvry - wvy) / n;
    gfx = gfy = rfx = rfy = 0;
    llk = 0;
    begintVerloop();
}

void Rekenen::losbandstartpositie(double vaart, double eindx, double eindy) {
    starthoek = std::atan2(eindy - wy, eindx - wx);
    eerstepad = true;
    wfx = -std::cos(starthoek);
    wfy = -std::sin(starthoek);
    wvx = -wfx * vaart * kMaxSnelheid;
    wvy = -wfy * vaart * kMaxSnelheid;
    rvx = 0;  // the same two as the tip launch, for the same reason
    gvy = 0;
    wvrx = 0;
    wvry = 0;
    hr = 0;
    gfx = gfy = rfx = rfy = 0;
    llk = 0;
    begintVerloop();
}
