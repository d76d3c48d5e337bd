#include "wedstrijd.h"

#include <string>

namespace training {

void controleer(const Regels& regels) {
    if (regels.doel < 1) {
        throw std::invalid_argument("the target must be at least 1 point, not " +
                                    std::to_string(regels.doel));
    }
    if (regels.beurten && *regels.beurten < 1) {
        throw std::invalid_argument("the limit must be at least 1 inning, not " +
                                    std::to_string(*regels.beurten));
    }
}

Wedstrijd::Wedstrijd(Regels regels) : regels_(regels) { controleer(regels_); }

bool Wedstrijd::schot(bool punt) {
    if (voorbij()) throw std::logic_error("the match is over: no more shots");
    Cijfers& c = spelers_[static_cast<std::size_t>(aanStoot_)];
    c = telSchot(c, punt);
    // The target ends the inning as a miss does: nobody plays past it.
    if (punt && c.punten < regels_.doel) return false;
    c.inBeurt = false;
    c.serie = 0;
    beurtVoorbij();
    return true;
}

void Wedstrijd::beurtVoorbij() {
    const Cijfers& eerste = spelers_[0];
    const Cijfers& tweede = spelers_[1];
    if (aanStoot_ == 0) {
        // The second player always follows, to equalise or to play on.
        aanStoot_ = 1;
        return;
    }
    const bool limiet = regels_.beurten && tweede.beurten >= *regels_.beurten;
    if (nabeurt() || tweede.punten >= regels_.doel || limiet) {
        if (eerste.punten == tweede.punten) {
            afloop_ = Afloop::gelijk;
        } else {
            afloop_ = Afloop::gewonnen;
            winnaar_ = eerste.punten > tweede.punten ? 0 : 1;
        }
        return;
    }
    aanStoot_ = 0;
}

}  // namespace training
