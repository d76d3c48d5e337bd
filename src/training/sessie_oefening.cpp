// The session's drills: the library, the drill being played and its position, nudged or not, and
// each drill's tally.
#include "sessie.h"
#include "verschuif.h"

namespace training {

namespace {

Bibliotheek opTafel(const Bibliotheek& alles, biljart::TafelSoort soort) {
    return soort == biljart::TafelSoort::echt ? opEchteTafel(alles) : alles;
}

}  // namespace

void Sessie::zetBibliotheek(Bibliotheek bibliotheek) {
    alles_ = std::move(bibliotheek);
    bibliotheek_ = opTafel(alles_, spel_.tafelSoort());
    actief_.reset();
    turven_.clear();
    andereTurven_.clear();
    laatste_.reset();
    oefeningGewijzigd.meld();
}

void Sessie::volgTafel() {
    const std::optional<Oefening> was =
        actief_ ? std::optional(bibliotheek_.oefeningen[*actief_]) : std::nullopt;
    bibliotheek_ = opTafel(alles_, spel_.tafelSoort());
    std::swap(turven_, andereTurven_);
    // The last shot's count belongs to the table left: an undo no longer takes it back here.
    laatste_.reset();
    actief_.reset();
    if (was) {
        for (std::size_t i = 0; i < bibliotheek_.oefeningen.size(); ++i) {
            if (bibliotheek_.oefeningen[i].id == was->id) actief_ = i;
        }
    }
    if (actief_) {
        // Its own position, not a nudge of it, laid on the new table.
        positie_ = bibliotheek_.oefeningen[*actief_].stand;
        if (zetTerug()) return;
        actief_.reset();
    }
    oefeningGewijzigd.meld();
    if (was) oefeningVervallen.meld(*was);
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
