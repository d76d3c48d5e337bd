#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ballen.h"
#include "rekenen.h"

// Playing a launched shot to rest: the one loop that every silent shot, trial and trace uses.
namespace biljart {

// Where the simulation has the balls, in the balls' order.
inline Stand standVan(const Rekenen& rek) {
    return {rek.gx, rek.gy, rek.wx, rek.wy, rek.rx, rek.ry};
}

// A shot rests in well under ten thousand steps; this only stops a runaway (a state that no
// launch from the table gives), which would otherwise never end.
constexpr long kMaxStappen = 1'000'000;

class GeenRust : public std::runtime_error {
public:
    explicit GeenRust(const std::string& waarom = "the shot did not come to rest")
        : std::runtime_error(waarom) {}
};

// Steps a launched shot until stapTwee reports rest, calling naStap(rek) after every step
// (stapTwee included). Answers the number of steps; throws GeenRust past kMaxStappen.
template <class NaStap>
long speelUit(Rekenen& rek, NaStap&& naStap) {
    long stappen = 0;
    bool rolt = true;
    while (rolt) {
        rek.stapEen();
        rolt = rek.stapTwee();
        ++stappen;
        naStap(static_cast<const Rekenen&>(rek));
        if (stappen >= kMaxStappen && rolt) throw GeenRust();
    }
    return stappen;
}

inline long speelUit(Rekenen& rek) {
    return speelUit(rek, [](const Rekenen&) {});
}

// The same, appending the positions after every step to `standen`.
inline long speelUit(Rekenen& rek, std::vector<Stand>& standen) {
    return speelUit(rek, [&standen](const Rekenen& r) { standen.push_back(standVan(r)); });
}

}  // namespace biljart
