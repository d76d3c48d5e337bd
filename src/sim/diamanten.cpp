#include "diamanten.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace biljart {

namespace {

// How far a centre lies inside the line that a ball touching cushion `k` has its centre on.
double binnen(Kussen k, Punt p) {
    switch (k) {
        case Kussen::Links:
            return p.x - kLinks;
        case Kussen::Rechts:
            return kRechts - p.x;
        case Kussen::Boven:
            return p.y - kBoven;
        case Kussen::Onder:
            break;
    }
    return kOnder - p.y;
}

}  // namespace

double opKwart(double x) { return std::round(4 * x) / 4; }

std::string kwartTekst(double x) {
    const long kwarten = std::lround(4 * std::max(0.0, x));
    static constexpr const char* kDelen[] = {"", "¼", "½", "¾"};
    const long heel = kwarten / 4;
    const char* deel = kDelen[kwarten % 4];
    if (heel == 0 && *deel != '\0') return deel;
    return std::to_string(heel) + deel;
}

std::string achtsteTekst(double x) {
    static constexpr const char* kAchtsten[] = {"0", "⅛", "¼", "⅜", "½", "⅝", "¾", "⅞", "1"};
    return kAchtsten[std::clamp(std::lround(8 * x), 0L, 8L)];
}

std::array<Punt, kDiamantAantal> diamantStippen() {
    std::array<Punt, kDiamantAantal> stippen{};
    std::size_t i = 0;
    constexpr double midden = kLijst / 2;
    for (int k = 1; k < kLangeDelen; ++k) {
        const double x = kVlakLinks + k * kDiamant;
        stippen[i++] = {x, midden};
        stippen[i++] = {x, kBreedte - midden};
    }
    for (int k = 1; k < kKorteDelen; ++k) {
        const double y = kVlakBoven + k * kDiamant;
        stippen[i++] = {midden, y};
        stippen[i++] = {kLengte - midden, y};
    }
    return stippen;
}

Punt raakpunt(Kussen k, Punt voor, Punt na) {
    const double in = std::max(0.0, binnen(k, voor));
    const double uit = std::max(0.0, binnen(k, na));
    // A ball that slides along the cushion is on it all the step: its end is the contact.
    const double t = in + uit > 0 ? in / (in + uit) : 1.0;
    if (isLang(k)) {
        return {voor.x + t * (na.x - voor.x), k == Kussen::Boven ? kBoven : kOnder};
    }
    return {k == Kussen::Links ? kLinks : kRechts, voor.y + t * (na.y - voor.y)};
}

}  // namespace biljart
