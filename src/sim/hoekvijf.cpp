// The corner-five system worked in one orientation (first rail at the top, second on the right,
// third at the bottom) and mirrored into the others: the table is symmetric about both its
// centre lines, so a mirror of a point is its own inverse.
#include "hoekvijf.h"

#include <algorithm>
#include <cmath>

#include "echte_maten.h"
#include "stootmaat.h"

namespace biljart::hoekvijf {

namespace {

constexpr double kLinks = echtpx::kVlakLinks;                          // px, 38
constexpr double kRechts = echtpx::kVlakLinks + echtpx::kVlakBreedte;  // px, 728
constexpr double kBoven = echtpx::kVlakBoven;                          // px, 38
constexpr double kOnder = echtpx::kVlakBoven + echtpx::kVlakHoogte;    // px, 383
constexpr double kOnderLijn = kOnder + kDiamantLijn;   // px, the bottom rail's diamonds
constexpr double kLinkerLijn = kLinks - kDiamantLijn;  // px, the left rail's diamonds
constexpr double kBovenLijn = kBoven - kDiamantLijn;   // px, the top rail's diamonds
constexpr double kBinnen = 0.3 / echtpx::kSchaal;      // px, the cue ball from the start rails
constexpr int kStappen = 800;                          // F from 0 to 8 in hundredths

constexpr bool spiegelX(Hoek h) { return h == Hoek::linksBoven || h == Hoek::linksOnder; }
constexpr bool spiegelY(Hoek h) { return h == Hoek::rechtsOnder || h == Hoek::linksOnder; }

Punt spiegel(Punt p, Hoek h) {
    return {spiegelX(h) ? kLinks + kRechts - p.x : p.x, spiegelY(h) ? kBoven + kOnder - p.y : p.y};
}

// The third rail as the engine names it.
echt::Rail derdeRail(Hoek h) { return spiegelY(h) ? echt::Rail::boven : echt::Rail::onder; }

// In the system's own orientation.
std::optional<double> startgetalRecht(Punt b, Punt n) {
    const double rx = b.x - n.x, ry = b.y - n.y;  // back along the line
    if (ry > 0) {
        const double x = b.x + (kOnderLijn - b.y) / ry * rx;
        if (x >= kLinks) return 5 - (x - kLinks) / (2 * kDiamant);
    }
    if (rx < 0) {
        const double y = b.y + (kLinkerLijn - b.x) / rx * ry;
        if (y <= kOnder) return 5 + (kOnder - y) / kDiamant;
    }
    // Between the two rails' diamonds: the corner itself.
    if (ry > 0 && rx < 0) return 5.0;
    return std::nullopt;
}

}  // namespace

Punt startPunt(double d, Hoek hoek) {
    const Punt p = d <= 5 ? Punt{kLinks + (5 - d) * 2 * kDiamant, kOnderLijn}
                          : Punt{kLinkerLijn, kOnder - (d - 5) * kDiamant};
    return spiegel(p, hoek);
}

Punt richtPunt(double f, Hoek hoek) { return spiegel({kRechts - f * kDiamant, kBovenLijn}, hoek); }

Punt aankomstPunt(double t, Hoek hoek) {
    return spiegel({kRechts - t * kDiamant, kOnderLijn}, hoek);
}

std::optional<double> startgetal(Punt bal, Punt naar, Hoek hoek) {
    return startgetalRecht(spiegel(bal, hoek), spiegel(naar, hoek));
}

std::optional<double> richtgetal(Punt bal, double t, Hoek hoek) {
    // D - F - t falls as F grows (the line turns away from the corner, its start along the
    // bottom rail moves right): the first change of sign over a fine scan, then halved down.
    const auto verschil = [&](double f) -> std::optional<double> {
        const std::optional<double> d = startgetal(bal, richtPunt(f, hoek), hoek);
        if (!d) return std::nullopt;
        return *d - f - t;
    };
    std::optional<double> vorige = verschil(0);
    for (int i = 1; i <= kStappen; ++i) {
        const double f = 8.0 * i / kStappen;
        const std::optional<double> nu = verschil(f);
        if (vorige && nu && (*vorige >= 0) != (*nu >= 0)) {
            double a = 8.0 * (i - 1) / kStappen, b = f;
            for (int k = 0; k < 50; ++k) {
                const double m = (a + b) / 2;
                const std::optional<double> h = verschil(m);
                if (!h) break;
                ((*h >= 0) == (*vorige >= 0) ? a : b) = m;
            }
            return (a + b) / 2;
        }
        vorige = nu;
    }
    return std::nullopt;
}

Tip systeemTip(Hoek hoek) {
    // Right side turns the ball clockwise as the window shows the table, as it runs round the
    // top-right corner; one mirror turns it the other way, two mirrors back.
    const double zij = spiegelX(hoek) != spiegelY(hoek) ? -kTipPx : kTipPx;
    return {zij, -kTipPx / 2};
}

std::optional<double> aankomstgetal(const EchteTafel& gespeeld, Hoek hoek) {
    int banden = 0;
    for (const echt::Gebeurtenis& g : gespeeld.gebeurtenissen()) {
        if (g.soort != echt::Soort::band || g.bal != index(Bal::wit) || ++banden < 3) continue;
        if (g.rail != derdeRail(hoek)) return std::nullopt;
        const echt::Bal in = gespeeld.ballenOp(std::nextafter(g.t, 0.0))[index(Bal::wit)];
        const Punt p = spiegel(echtpx::naarPixels(in.pos), hoek);
        const Punt v = echtpx::snelheidPx(in.vel);
        const double vx = spiegelX(hoek) ? -v.x : v.x;
        const double vy = spiegelY(hoek) ? -v.y : v.y;
        const double x = p.x + (kOnderLijn - p.y) / vy * vx;
        return (kRechts - x) / kDiamant;
    }
    return std::nullopt;
}

Opzet zetOp(double d, double f, Hoek hoek, double vaart) {
    const Punt a = startPunt(d, Hoek::rechtsBoven), b = richtPunt(f, Hoek::rechtsBoven);
    const double lengte = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / lengte, uy = (b.y - a.y) / lengte;
    // The first point on the line at least kBinnen inside both start rails' faces.
    const double tot =
        std::max({(kLinks + kBinnen - a.x) / ux, (a.y - (kOnder - kBinnen)) / -uy, 0.0});
    const Punt wit{a.x + tot * ux, a.y + tot * uy};
    Opzet o;
    // Red and yellow by the left rail near the first rail, where the system's lines stay clear.
    zet(o.stand, Bal::geel, spiegel({kLinks + 19.4, kBoven + 19.4}, hoek));
    zet(o.stand, Bal::wit, spiegel(wit, hoek));
    zet(o.stand, Bal::rood, spiegel({kLinks + 19.4, kBoven + 121.5}, hoek));
    o.naar = richtPunt(f, hoek);
    o.vaart = vaart;
    o.tip = systeemTip(hoek);
    return o;
}

std::optional<double> speel(const Opzet& opzet, Hoek hoek) {
    EchteTafel tafel(opzet.stand);
    lanceer(tafel, Sleepschot{opzet.naar, opzet.vaart}, opzet.tip);
    tafel.speelUit();
    return aankomstgetal(tafel, hoek);
}

}  // namespace biljart::hoekvijf
