// The real table under the game's stroke. The engine plays in metres from the stroke's event to
// the last ball's stop; this file turns the slider, the speed setting and the panel's tip into
// the engine's stroke, and reads the shot back from its events in their order (the counters and
// clicks of echte_telling.h) and at the 20 ms frames a window shows. Every event is counted once,
// when the shot is played past its time, whether to rest at once or frame by frame.
#include "echte_tafel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "echte_telling.h"
#include "stootmaat.h"
#include "uitspelen.h"

namespace biljart {

namespace {

using echtpx::kSchaal;

constexpr double kNooit = std::numeric_limits<double>::infinity();

// The 20 ms frames a shot of `t` seconds takes: the first frame whose end reaches t, at least
// one. stap counts them the same way, frame by frame.
long framesTot(double t) {
    long k = std::max(1L, static_cast<long>(std::ceil(t / kDt)));
    while (static_cast<double>(k) * kDt < t) ++k;
    while (k > 1 && static_cast<double>(k - 1) * kDt >= t) --k;
    return k;
}

// The slider's lateral offset as a share of a ball's width (the standard table's 18 px), taken
// of the real ball's width: how far the object ball's centre lies off the cue ball's line, m.
double naastVan(double richtpunt) {
    return (kRichtHelling * richtpunt - kRichtNul) / kRaakAfstand * 2 * echt::kBalStraal;
}
double richtpuntVan(double naast) {
    return (naast / (2 * echt::kBalStraal) * kRaakAfstand + kRichtNul) / kRichtHelling;
}

// The angle between the line of centres and the cue ball's line, for an offset `naast` at a
// centre distance `afstand` (m).
double afwijkHoek(double naast, double afstand) {
    return std::asin(std::clamp(naast / afstand, -1.0, 1.0));
}

Stand standVan(const echt::Ballen& ballen) {
    Stand s{};
    for (Bal b : kBallen) zet(s, b, echtpx::naarPixels(ballen[index(b)].pos));
    return s;
}

}  // namespace

echt::Stoot echteStoot(double richting, double vaart, Tip tip) {
    return {index(Bal::wit), richting, vaart * kMaxSnelheid * kSchaal, tip.x / kTipBalStraal,
            -tip.y / kTipBalStraal};
}

double gedraaidRichtpunt(const Stand& stand, Bal doel, double richtpunt, double draai) {
    const echt::Vec2 w = echtpx::naarMeter(punt(stand, Bal::wit));
    const echt::Vec2 o = echtpx::naarMeter(punt(stand, doel));
    const double afstand = std::hypot(o.x - w.x, o.y - w.y);
    constexpr double kHaaks = std::numbers::pi / 2;
    const double hoek =
        std::clamp(afwijkHoek(naastVan(richtpunt), afstand) + draai, -kHaaks, kHaaks);
    return richtpuntVan(afstand * std::sin(hoek));
}

EchteTafel::EchteTafel(const Stand& stand, std::shared_ptr<ClickSound> klank) {
    zet(stand);
    if (klank) {
        klank_ = std::move(klank);
    } else {
        opname_ = std::make_shared<RecordingClickSound>();
        klank_ = opname_;
    }
}

echt::Ballen EchteTafel::ballenNu() const {
    return uitgespeeld_ ? sim_.ballen() : sim_.op(static_cast<double>(frames_) * kDt);
}

std::array<echt::Vec2, 3> EchteTafel::posities() const {
    const echt::Ballen ballen = ballenNu();
    return {ballen[0].pos, ballen[1].pos, ballen[2].pos};
}

Stand EchteTafel::stand() const { return standVan(ballenNu()); }

void EchteTafel::zet(const Stand& stand) {
    std::array<echt::Vec2, 3> p{};
    for (Bal b : kBallen) p[index(b)] = echtpx::naarMeter(punt(stand, b));
    sim_.zet(p);
    uitgespeeld_ = true;
    frames_ = 0;
    geteld_ = 0;
}

void EchteTafel::bewaar() { bewaard_ = posities(); }

void EchteTafel::zetTerug() {
    sim_.zet(bewaard_);
    uitgespeeld_ = true;
    frames_ = 0;
    geteld_ = 0;
}

void EchteTafel::legBallenStil() {
    sim_.zet(posities());
    uitgespeeld_ = true;
    frames_ = 0;
    geteld_ = 0;
}

std::array<double, 4> EchteTafel::richt(double richtpunt, Bal doel) {
    const std::array<echt::Vec2, 3> p = posities();
    const echt::Vec2 w = p[index(Bal::wit)];
    const echt::Vec2 o = p[index(doel)];
    const double naast = naastVan(richtpunt);
    const double dx = o.x - w.x;
    const double dy = o.y - w.y;
    const double afstand = std::hypot(dx, dy);
    const double hoek = std::atan2(dy, dx) + afwijkHoek(naast, afstand);
    const double ux = std::cos(hoek);
    const double uy = std::sin(hoek);
    // The ghost ball: the first point on that line two radii from the object ball's centre, or,
    // past the thinnest hit, the line's point nearest to it.
    const double langs = dx * ux + dy * uy;
    const double dwars2 = 4 * echt::kBalStraal * echt::kBalStraal - naast * naast;
    const double tot = dwars2 < 0 ? langs : langs - std::sqrt(dwars2);
    const Punt spook = echtpx::naarPixels({w.x + tot * ux, w.y + tot * uy});
    richting_ = {hoek, spook};
    return {spook.x - echtpx::kStraal, spook.y - echtpx::kStraal, spook.x + echtpx::kStraal,
            spook.y + echtpx::kStraal};
}

std::array<double, 4> EchteTafel::richtlijn() const {
    const Punt w = echtpx::naarPixels(posities()[index(Bal::wit)]);
    return {w.x, w.y, richting_.spook.x, richting_.spook.y};
}

void EchteTafel::stoot(double vaart, Tip tip) { lanceer(echteStoot(richting_.hoek, vaart, tip)); }

void EchteTafel::sleep(Punt eind, double vaart, Tip tip) {
    const echt::Vec2 w = posities()[index(Bal::wit)];
    const echt::Vec2 e = echtpx::naarMeter(eind);
    lanceer(echteStoot(std::atan2(e.y - w.y, e.x - w.x), vaart, tip));
}

void EchteTafel::lanceer(const echt::Stoot& stoot) {
    // A shot still running stops where its last frame shows the balls.
    if (!uitgespeeld_) legBallenStil();
    miskeu_ = false;
    frames_ = 0;
    geteld_ = 0;
    // The engine refuses what is no stroke (a tip on or past the ball's edge, a speed or a
    // direction that is no number): nothing is launched, and startEindig says so.
    try {
        sim_.stoot(stoot);
    } catch (const std::invalid_argument&) {
        geenStoot_ = true;
        return;
    }
    geenStoot_ = false;
    uitgespeeld_ = false;
    telTot(0);
}

bool EchteTafel::startEindig() const {
    if (geenStoot_) return false;
    const echt::Bal& w = sim_.ballen()[index(Bal::wit)];
    for (double x : {w.pos.x, w.pos.y, w.vel.x, w.vel.y, w.spin.x, w.spin.y, w.spin.z})
        if (!std::isfinite(x)) return false;
    return true;
}

long EchteTafel::speelUit() {
    const long al = frames_;
    try {
        sim_.speelUit();
    } catch (const echt::TeVeelGebeurtenissen& e) {
        throw GeenRust(e.what());
    }
    uitgespeeld_ = true;
    telTot(kNooit);
    frames_ = std::max(framesTot(sim_.tijd()), al + 1);
    return frames_ - al;
}

bool EchteTafel::stap() {
    ++frames_;
    const double t = static_cast<double>(frames_) * kDt;
    try {
        while (!uitgespeeld_ && sim_.tijd() <= t) uitgespeeld_ = !sim_.volgende();
    } catch (const echt::TeVeelGebeurtenissen& e) {
        throw GeenRust(e.what());
    }
    telTot(t);
    return !(uitgespeeld_ && t >= sim_.tijd());
}

void EchteTafel::telTot(double t) {
    const std::span<const echt::Gebeurtenis> g = sim_.gebeurtenissen();
    while (geteld_ < g.size() && g[geteld_].t <= t) tel(g[geteld_++]);
}

void EchteTafel::tel(const echt::Gebeurtenis& g) {
    telGebeurtenis(tellers_, g);
    if (g.soort == echt::Soort::miskeu) miskeu_ = true;
    if (g.soort == echt::Soort::bal && geluid_) klik(klikVolume(g));
}

void EchteTafel::wisTellers() {
    tellers_.raaktband = 0;
    tellers_.raaktrood = 0;
    tellers_.raaktgeel = 0;
    tellers_.roodraaktgeel = false;
}

bool EchteTafel::beurt() {
    const bool caram = carambole();
    tellers_ = {};
    return !caram;
}

const std::vector<double>& EchteTafel::klikken() const {
    static const std::vector<double> geen;
    return opname_ ? opname_->plays : geen;
}

std::unique_ptr<Tafel> EchteTafel::kopie() const { return std::make_unique<EchteTafel>(*this); }

void EchteTafel::neemOver(const Tafel& kopie) {
    // Only a copy of this table's kind is handed back: the searches make them with kopie().
    const std::shared_ptr<ClickSound> eigen = klank_;
    *this = static_cast<const EchteTafel&>(kopie);
    klank_ = eigen;
}

Spoor EchteTafel::spoor() const {
    EchteTafel kopie = *this;
    kopie.zetKlank(std::make_shared<SilentClickSound>());
    Spoor spoor;
    spoor.begin = stand();
    const long van = frames_;
    const std::size_t eerste = geteld_;
    const long frames = kopie.speelUit();
    for (long k = 1; k < frames; ++k)
        spoor.standen.push_back(standVan(kopie.sim_.op(static_cast<double>(van + k) * kDt)));
    spoor.standen.push_back(kopie.stand());

    const std::span<const echt::Gebeurtenis> g = kopie.sim_.gebeurtenissen();
    bool rood = false;
    bool geel = false;
    for (std::size_t i = eerste; i < g.size(); ++i) {
        const long stap = std::max(1L, framesTot(g[i].t) - van);
        if (g[i].soort == echt::Soort::band && g[i].bal == index(Bal::wit)) {
            const Punt p = echtpx::naarPixels(g[i].na[g[i].bal].pos);
            spoor.banden.push_back({stap, p.x, p.y, kussenVan(g[i].rail)});
        }
        if (g[i].soort != echt::Soort::bal) continue;
        const auto [a, b] = paarVan(g[i]);
        const Punt pa = echtpx::naarPixels(g[i].na[index(a)].pos);
        const Punt pb = echtpx::naarPixels(g[i].na[index(b)].pos);
        spoor.balContacten.push_back({stap, a, b, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
        rood = rood || (a == Bal::wit && b == Bal::rood);
        geel = geel || (a == Bal::wit && b == Bal::geel);
        if (spoor.tweedeBalStap == 0 && rood && geel) spoor.tweedeBalStap = stap;
    }
    spoor.carambole = kopie.carambole();
    spoor.driebander = kopie.tellers().driebander;
    return spoor;
}

}  // namespace biljart
