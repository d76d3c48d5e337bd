// The samples are written out here rather than taken from <random>: std::normal_distribution
// gives other numbers in other standard libraries, and a margin must be the same everywhere.
#include "advisors/foutmodel.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace biljart {

namespace {

constexpr std::uint64_t kZaad = 0x62696C6A61727421;    // the samples' seed, fixed for good
constexpr std::uint64_t kGulden = 0x9E3779B97F4A7C15;  // splitmix64's increment
constexpr double kTwee53 = 0x1p-53;                    // one unit of a 53-bit fraction

bool geldig(double sigma) { return std::isfinite(sigma) && sigma >= 0; }

// Box–Muller: two uniform draws give two independent standard normal deviates. The first
// uniform lies in (0, 1], so its logarithm is finite.
void boxMuller(std::uint64_t a, std::uint64_t b, double& z1, double& z2) {
    const double u1 = static_cast<double>((a >> 11) + 1) * kTwee53;
    const double u2 = static_cast<double>(b >> 11) * kTwee53;
    const double r = std::sqrt(-2.0 * std::log(u1));
    const double hoek = 2.0 * std::numbers::pi * u2;
    z1 = r * std::cos(hoek);
    z2 = r * std::sin(hoek);
}

}  // namespace

std::uint64_t splitmix64(std::uint64_t zaad, std::uint64_t i) {
    std::uint64_t z = zaad + (i + 1) * kGulden;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

Afwijking afwijking(int k) { return afwijking(kZaad, static_cast<std::uint64_t>(k)); }

Afwijking afwijking(std::uint64_t zaad, std::uint64_t k) {
    const std::uint64_t i = 4 * k;
    Afwijking a{};
    boxMuller(splitmix64(zaad, i), splitmix64(zaad, i + 1), a.richt, a.tipX);
    boxMuller(splitmix64(zaad, i + 2), splitmix64(zaad, i + 3), a.tipY, a.vaart);
    return a;
}

void controleer(const MargeOpties& opties) {
    if (opties.monsters < 1 || opties.monsters > kMeesteMonsters) {
        throw std::invalid_argument("the number of samples must lie from 1 to " +
                                    std::to_string(kMeesteMonsters));
    }
    const Spreiding& s = opties.spreiding;
    const EchteSpreiding& e = opties.echt;
    if (!geldig(s.richt) || !geldig(s.tip) || !geldig(s.vaart) || !geldig(e.graden) ||
        !geldig(e.mm) || !geldig(e.vaart)) {
        throw std::invalid_argument("a deviation must be finite and not negative");
    }
}

MargeOpties margeOpties(Niveau niveau) {
    MargeOpties opties;
    opties.spreiding = spreidingVan(niveau);
    opties.echt = echteSpreidingVan(niveau);
    return opties;
}

}  // namespace biljart
