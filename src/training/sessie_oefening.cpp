// The session's drills: the library, the drill being played and its position, nudged or not, and
// each drill's tally.
#include "sessie.h"
#include "verschuif.h"

namespace training {

void Sessie::zetBibliotheek(Bibliotheek bibliotheek) {
    bibliotheek_ = std::move(bibliotheek);
    actief_.reset();
    turven_.clear();
    laatste_.reset();
    oefeningGewijzigd.meld();
}

Turf Sessie::turf(const std::string& id) const {
    const auto t = turven_.find(id);
    return t == turven_.end() ? Turf{} : t->second;
}

bool Sessie::kies(std::size_t index) {
    if (index >= bibliotheek_.oefeningen.size() || spel_.rolt() || wedstrijd_) return false;
    actief_ = index;
    positie_ = bibliotheek_.oefeningen[index].stand;
    return zetTerug();
}

bool Sessie::zetTerug() {
    if (!actief_) return false;
    const biljart::Stand voor = spel_.stand();
    if (!spel_.leg(positie_)) return false;
    oefeningGelegd.meld(voor);
    oefeningGewijzigd.meld();
    return true;
}

bool Sessie::naast(int stap) {
    const std::size_t n = bibliotheek_.oefeningen.size();
    if (n == 0) return false;
    if (!actief_) return kies(stap > 0 ? 0 : n - 1);
    return kies(stap > 0 ? (*actief_ + 1) % n : (*actief_ + n - 1) % n);
}

bool Sessie::verschuif() {
    if (!actief_ || spel_.rolt() || wedstrijd_) return false;
    positie_ = training::verschuif(bibliotheek_.oefeningen[*actief_].stand, spel_.stootbal(),
                                   verschuifZaad_, verschuivingen_++);
    return zetTerug();
}

}  // namespace training
