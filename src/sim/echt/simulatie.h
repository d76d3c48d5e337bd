#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "botstijd.h"
#include "constanten.h"
#include "kogel.h"
#include "staat.h"

// The real table: an event-based simulation of three balls on the cloth. Between events every
// ball moves in closed form (a parabola while it slides, a straight line while it rolls); an
// event is the earliest of two balls meeting, a ball meeting a cushion, a ball starting to roll,
// a ball's translation stopping while it still spins, and a ball coming to rest. Each event is
// recorded with every ball's state just after it.
namespace echt {

class TeVeelGebeurtenissen : public std::runtime_error {
public:
    explicit TeVeelGebeurtenissen(int max = kMaxGebeurtenissen)
        : std::runtime_error("the real table's shot did not come to rest within " +
                             std::to_string(max) + " events") {}
};

// Where a ball's centre may lie: on the bed, no nearer to a cushion's nose line than
// kRandAfstand. (Two balls also need 2 R between their centres.)
constexpr bool opHetBed(Vec2 p) {
    return p.x >= kRandAfstand && p.x <= kLengte - kRandAfstand && p.y >= kRandAfstand &&
           p.y <= kBreedte - kRandAfstand;
}

class Simulatie {
public:
    Simulatie();  // balls at rest at default places

    // Every ball at rest there; the events cleared. Allocates nothing once warmed up. Throws
    // std::invalid_argument for a ball off the bed or two overlapping (beyond
    // kPlaatsTolerantie: a ball a hair past a line is taken as on it).
    void zet(const std::array<Vec2, 3>& posities);
    // Strikes a ball, starting a new shot from the balls as they are: records `keu` (or
    // `miskeu`) at t = 0. Throws std::invalid_argument for a ball other than 0, 1 or 2, a speed
    // below 0 or not finite, a direction not finite, or a tip offset of a radius or more.
    void stoot(const Stoot& s);
    // Plays to the next event and records it; false once every ball rests (after the last
    // `stop`). Throws TeVeelGebeurtenissen rather than record more than kMaxGebeurtenissen.
    bool volgende();
    // Plays to rest; throws TeVeelGebeurtenissen past `max` events (kMaxGebeurtenissen unless a
    // test asks for fewer).
    void speelUit(int max = kMaxGebeurtenissen);

    double tijd() const;           // s, time of the last event
    const Ballen& ballen() const;  // state just after the last event
    // State at any t >= 0 of the shot played so far, in closed form from the last event at or
    // before t (past the last event: as the balls would go on without a further event; before
    // a stroke: the balls as placed).
    Ballen op(double t) const;
    std::span<const Gebeurtenis> gebeurtenissen() const;

private:
    // Each ball's state at the moment it last changed other than by the cloth; the cloth's closed
    // forms carry it from there.
    struct Basis {
        Kogel k;
        double t = 0;  // s
    };
    // Plays to the next prediction: an event recorded, a touch that changed nothing, or rest.
    enum class Uitkomst { gelegd, niets, rust };
    Uitkomst speel(int max);
    bool volgende(int max);
    Kogel opTijd(int bal, double t) const;
    void voorspelBal(int bal, const std::array<Kogel, 3>& nu);
    void voorspelPaar(int a, int b, const std::array<Kogel, 3>& nu);
    void leg(Soort soort, int bal, int ander, Rail rail, double stootsnelheid,
             const std::array<Kogel, 3>& nu);

    std::array<Basis, 3> basis_{};
    double tijd_ = 0;
    Ballen nu_{};
    // The predictions, as times since the stroke (infinity for none): each ball's phase end and
    // first cushion, and each pair's first contact (pairs 0-1, 0-2, 1-2).
    std::array<double, 3> overgang_{};
    std::array<BandTreffer, 3> band_{};
    std::array<double, 3> paar_{};
    std::vector<Gebeurtenis> gebeurtenissen_;
};

}  // namespace echt
