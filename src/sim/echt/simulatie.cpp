#include "simulatie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "bal_bal.h"
#include "band.h"
#include "keu.h"
#include "laken.h"

// The event loop. Between events every ball follows its closed form from its basis (its state
// when it last changed other than by the cloth). The predictions are absolute times, each
// computed from the states at the moment it was made; an event changes only the balls it
// concerns, so only their phase end, their cushion and their pairs are predicted anew, and every
// other prediction stays valid as it is. The earliest prediction is the next event; ties go to
// ball contacts, then cushions, then phase ends, each in the balls' order, so that the same
// stroke always gives the same events. Contacts at one moment are answered one after the other
// in that order (a ball's two cushions in a corner together, as one impact); rigid balls that
// meet three at once have no single answer, and this one is at least always the same.
namespace echt {

namespace {

constexpr double kNooit = std::numeric_limits<double>::infinity();
constexpr std::array<int, 3> kPaarA = {0, 0, 1};
constexpr std::array<int, 3> kPaarB = {1, 2, 2};

constexpr std::array<Vec2, 3> kBeginStand = {
    Vec2{kBeginGeelX, kBeginGeelY}, Vec2{kBeginWitX, kBeginWitY}, Vec2{kBeginRoodX, kBeginRoodY}};

Soort overgangSoort(Fase na) {
    switch (na) {
        case Fase::rollen:
            return Soort::rollen;
        case Fase::draaien:
            return Soort::draaien;
        case Fase::glijden:
        case Fase::rust:
            break;
    }
    return Soort::stop;
}

}  // namespace

Simulatie::Simulatie() {
    gebeurtenissen_.reserve(512);
    zet(kBeginStand);
}

void Simulatie::zet(const std::array<Vec2, 3>& posities) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = posities[i];
        // Rounding of a caller's own units may leave a ball a hair past a line.
        const Vec2 binnen = {std::clamp(p.x, kRandAfstand, kLengte - kRandAfstand),
                             std::clamp(p.y, kRandAfstand, kBreedte - kRandAfstand)};
        if (!(std::abs(p.x - binnen.x) <= kPlaatsTolerantie &&
              std::abs(p.y - binnen.y) <= kPlaatsTolerantie)) {
            throw std::invalid_argument("ball " + std::to_string(i) + " does not lie on the bed");
        }
        for (int j = 0; j < i; ++j) {
            const double d = std::hypot(p.x - posities[j].x, p.y - posities[j].y);
            if (!(d >= 2 * kBalStraal - kPlaatsTolerantie)) {
                throw std::invalid_argument("balls " + std::to_string(j) + " and " +
                                            std::to_string(i) + " overlap");
            }
        }
    }
    gebeurtenissen_.clear();
    tijd_ = 0;
    for (int i = 0; i < 3; ++i) {
        Kogel k;
        k.x = std::clamp(posities[i].x, kRandAfstand, kLengte - kRandAfstand);
        k.y = std::clamp(posities[i].y, kRandAfstand, kBreedte - kRandAfstand);
        basis_[i] = {k, 0};
        nu_[i] = naarBal(k);
    }
    overgang_.fill(kNooit);
    band_.fill({kNooit, Rail::boven});
    paar_.fill(kNooit);
}

void Simulatie::stoot(const Stoot& s) {
    if (s.bal < 0 || s.bal > 2) throw std::invalid_argument("a stroke needs ball 0, 1 or 2");
    if (!std::isfinite(s.richting))
        throw std::invalid_argument("the stroke's direction is not a number");
    if (!(s.snelheid >= 0) || !std::isfinite(s.snelheid)) {
        throw std::invalid_argument("the stroke's speed must be a finite number, 0 or more");
    }
    if (!(s.zij * s.zij + s.hoogte * s.hoogte < 1)) {
        throw std::invalid_argument("the tip's offset must lie within the ball (under 1 radius)");
    }
    std::array<Kogel, 3> nu;
    for (int i = 0; i < 3; ++i) nu[i] = naarKogel(nu_[i]);
    gebeurtenissen_.clear();
    tijd_ = 0;
    const Aanstoot a = keuStoot(nu[s.bal], s);
    nu[s.bal] = a.bal;
    for (int i = 0; i < 3; ++i) {
        basis_[i] = {nu[i], 0};
        voorspelBal(i, nu);
    }
    for (int p = 0; p < 3; ++p) voorspelPaar(kPaarA[p], kPaarB[p], nu);
    leg(a.miskeu ? Soort::miskeu : Soort::keu, s.bal, -1, Rail::boven, a.snelheid, nu);
}

bool Simulatie::volgende() { return volgende(kMaxGebeurtenissen); }

bool Simulatie::volgende(int max) {
    // A touch that changes nothing is no event: play on to the next. Each such touch silences
    // its own prediction, so only a handful can follow one another; more is a runaway.
    for (int stil = 0; stil < kMaxStilleAanrakingen; ++stil) {
        const Uitkomst u = speel(max);
        if (u != Uitkomst::niets) return u == Uitkomst::gelegd;
    }
    throw TeVeelGebeurtenissen(max);
}

Simulatie::Uitkomst Simulatie::speel(int max) {
    enum class Wat { paar, band, overgang };
    double t = kNooit;
    Wat wat = Wat::paar;
    int welk = 0;
    const auto kandidaat = [&](double tijd, Wat w, int i) {
        if (tijd < t) {
            t = tijd;
            wat = w;
            welk = i;
        }
    };
    for (int p = 0; p < 3; ++p) kandidaat(paar_[p], Wat::paar, p);
    for (int i = 0; i < 3; ++i) kandidaat(band_[i].t, Wat::band, i);
    for (int i = 0; i < 3; ++i) kandidaat(overgang_[i], Wat::overgang, i);
    if (t == kNooit) return Uitkomst::rust;
    if (gebeurtenissen_.size() >= static_cast<std::size_t>(max)) throw TeVeelGebeurtenissen(max);

    std::array<Kogel, 3> nu;
    for (int i = 0; i < 3; ++i) nu[i] = opTijd(i, t);
    tijd_ = t;
    const auto herbegin = [&](int i) { basis_[i] = {nu[i], t}; };
    switch (wat) {
        case Wat::paar: {
            const int a = kPaarA[welk], b = kPaarB[welk];
            const double nader = botsBallen(nu[a], nu[b]);
            herbegin(a);
            herbegin(b);
            voorspelBal(a, nu);
            voorspelBal(b, nu);
            for (int p = 0; p < 3; ++p) voorspelPaar(kPaarA[p], kPaarB[p], nu);
            // Balls that touch without approaching (resting against each other) are not asked
            // again until either changes otherwise.
            if (!(nader > 0)) {
                paar_[welk] = kNooit;
                return Uitkomst::niets;
            }
            leg(Soort::bal, a, b, Rail::boven, nader, nu);
            break;
        }
        case Wat::band: {
            // In a corner the other cushion is met at the same moment: both act together.
            std::array<Rail, 2> rails = {band_[welk].rail, band_[welk].rail};
            std::size_t n = 1;
            for (const Rail r : {Rail::boven, Rail::onder, Rail::links, Rail::rechts}) {
                if (r != rails[0] && tegenBand(nu[welk], r)) rails[n++] = r;
                if (n == 2) break;
            }
            const double nader = botsBand(nu[welk], std::span<const Rail>(rails.data(), n));
            herbegin(welk);
            voorspelBal(welk, nu);
            for (int p = 0; p < 3; ++p) {
                if (kPaarA[p] == welk || kPaarB[p] == welk) voorspelPaar(kPaarA[p], kPaarB[p], nu);
            }
            // A ball on the line that does not move into the cushion is not asked again until
            // it changes otherwise.
            if (!(nader > 0)) {
                band_[welk].t = kNooit;
                return Uitkomst::niets;
            }
            for (std::size_t i = 0; i < n; ++i) leg(Soort::band, welk, -1, rails[i], 0, nu);
            break;
        }
        case Wat::overgang: {
            nu[welk] = naOvergang(basis_[welk].k);
            herbegin(welk);
            voorspelBal(welk, nu);
            for (int p = 0; p < 3; ++p) {
                if (kPaarA[p] == welk || kPaarB[p] == welk) voorspelPaar(kPaarA[p], kPaarB[p], nu);
            }
            leg(overgangSoort(nu[welk].fase), welk, -1, Rail::boven, 0, nu);
            break;
        }
    }
    return Uitkomst::gelegd;
}

void Simulatie::speelUit(int max) {
    while (volgende(max)) {
    }
}

double Simulatie::tijd() const { return gebeurtenissen_.empty() ? 0.0 : gebeurtenissen_.back().t; }

const Ballen& Simulatie::ballen() const { return nu_; }

Ballen Simulatie::op(double t) const {
    if (gebeurtenissen_.empty()) return nu_;
    t = std::max(t, 0.0);
    auto na = std::upper_bound(gebeurtenissen_.begin(), gebeurtenissen_.end(), t,
                               [](double tijd, const Gebeurtenis& g) { return tijd < g.t; });
    const Gebeurtenis& g = na == gebeurtenissen_.begin() ? *na : *(na - 1);
    Ballen uit;
    for (int i = 0; i < 3; ++i) uit[i] = naarBal(verder(naarKogel(g.na[i]), t - g.t));
    return uit;
}

std::span<const Gebeurtenis> Simulatie::gebeurtenissen() const { return gebeurtenissen_; }

Kogel Simulatie::opTijd(int bal, double t) const {
    return verder(basis_[bal].k, t - basis_[bal].t);
}

void Simulatie::voorspelBal(int bal, const std::array<Kogel, 3>& nu) {
    overgang_[bal] = tijd_ + faseDuur(nu[bal]);
    const BandTreffer b = bandTijd(nu[bal]);
    band_[bal] = {tijd_ + b.t, b.rail};
}

void Simulatie::voorspelPaar(int a, int b, const std::array<Kogel, 3>& nu) {
    const int p = a == 0 ? b - 1 : 2;
    paar_[p] = tijd_ + balTijd(nu[a], nu[b]);
}

void Simulatie::leg(Soort soort, int bal, int ander, Rail rail, double stootsnelheid,
                    const std::array<Kogel, 3>& nu) {
    Gebeurtenis g;
    g.t = tijd_;
    g.soort = soort;
    g.bal = static_cast<std::int8_t>(bal);
    g.ander = static_cast<std::int8_t>(ander);
    g.rail = rail;
    g.stootsnelheid = stootsnelheid;
    for (int i = 0; i < 3; ++i) g.na[i] = naarBal(nu[i]);
    nu_ = g.na;
    gebeurtenissen_.push_back(g);
}

}  // namespace echt
