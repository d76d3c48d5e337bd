#pragma once

#include <array>
#include <utility>

// Picks the best aim positions of the best-aim search from each aim's counts.
namespace biljart {

// The aims tried: about half-ball to thinnest on both sides of the object ball.
constexpr int kRichtAantal = 44;
constexpr std::array<int, kRichtAantal> maakRichtLijst() {
    std::array<int, kRichtAantal> lijst{};
    int i = 0;
    for (int p = 6; p <= 27; ++p) lijst[i++] = p;
    for (int p = 67; p <= 88; ++p) lijst[i++] = p;
    return lijst;
}
inline constexpr std::array<int, kRichtAantal> kRichtLijst = maakRichtLijst();

class RichtKeuze {
public:
    // Counts of one aim, offered in list order: only a strictly greater count replaces the
    // best, so among equals the earlier aim stays.
    void neem(int richt, int drieBanders, int caramboles);
    // (best three-cushion aim, best carom aim); 47.5 where no aim scored at all.
    std::pair<double, double> uitkomst() const;
    // The winning counts: 0 where no aim scored.
    int besteDrie() const { return besteDrie_; }
    int besteCarom() const { return besteCarom_; }

private:
    int besteDrie_ = 0;
    int besteCarom_ = 0;
    double drieRicht_ = 0;
    double caromRicht_ = 0;
};

}  // namespace biljart
