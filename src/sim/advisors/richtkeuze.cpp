#include "advisors/richtkeuze.h"

namespace biljart {

namespace {
constexpr double kNietsGevonden = 47.5;  // aim position answered when no tip scores
}

void RichtKeuze::neem(int richt, int drieBanders, int caramboles) {
    if (drieBanders > besteDrie_) {
        besteDrie_ = drieBanders;
        drieRicht_ = richt;
    }
    if (caramboles > besteCarom_) {
        besteCarom_ = caramboles;
        caromRicht_ = richt;
    }
}

std::pair<double, double> RichtKeuze::uitkomst() const {
    return {besteDrie_ == 0 ? kNietsGevonden : drieRicht_,
            besteCarom_ == 0 ? kNietsGevonden : caromRicht_};
}

}  // namespace biljart
