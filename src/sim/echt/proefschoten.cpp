#include "proefschoten.h"

#include <cmath>
#include <numbers>
#include <random>

#include "constanten.h"

namespace echt {

std::vector<Proefschot> proefschoten(int aantal, std::uint64_t zaad) {
    std::mt19937_64 rng(zaad);
    // [0, 1) from the generator's top 53 bits.
    const auto eenheid = [&rng]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    const auto tussen = [&](double a, double b) { return a + (b - a) * eenheid(); };
    std::vector<Proefschot> schoten(static_cast<std::size_t>(aantal));
    for (Proefschot& s : schoten) {
        for (int i = 0; i < 3; ++i) {
            bool vrij = false;
            while (!vrij) {
                s.posities[i] = {tussen(kRandAfstand, kLengte - kRandAfstand),
                                 tussen(kRandAfstand, kBreedte - kRandAfstand)};
                vrij = true;
                for (int j = 0; j < i; ++j) {
                    vrij = vrij && std::hypot(s.posities[i].x - s.posities[j].x,
                                              s.posities[i].y - s.posities[j].y) >= 2 * kBalStraal;
                }
            }
        }
        const double r = 0.6 * std::sqrt(eenheid());
        const double hoek = 2 * std::numbers::pi * eenheid();
        s.stoot.bal = static_cast<int>(rng() % 3);
        s.stoot.richting = 2 * std::numbers::pi * eenheid();
        s.stoot.snelheid = tussen(0.2, 4.2);
        s.stoot.zij = r * std::cos(hoek);
        s.stoot.hoogte = r * std::sin(hoek);
    }
    return schoten;
}

}  // namespace echt
