#include "instellingen_bewaarder.h"

#include <ostream>
#include <string>
#include <utility>

namespace geschiedenis {

InstellingenBewaarder::InstellingenBewaarder(spel::Spel& spel, training::Sessie& sessie,
                                             std::filesystem::path pad, std::ostream& fouten)
    : spel_(spel), sessie_(sessie), pad_(std::move(pad)), fouten_(fouten) {
    if (pad_.empty()) return;
    const GelezenInstellingen gelezen = leesInstellingen(pad_);
    if (!gelezen.melding.empty()) fouten_ << "biljart: " << gelezen.melding << '\n';
    instellingen_ = gelezen.instellingen;
    spel_.kiesTafel(instellingen_.tafel);
    spel_.zetNiveau(instellingen_.niveau);
    // The realistic stroke comes only with training mode.
    if (instellingen_.echteStoot) sessie_.schakel(true, true);
    spel_.tafelGewijzigd.luister([this](biljart::TafelSoort) { bewaar(); });
    spel_.niveauGewijzigd.luister([this](biljart::Niveau) { bewaar(); });
    sessie_.modusGewijzigd.luister([this] { bewaar(); });
}

void InstellingenBewaarder::bewaar() {
    Instellingen nu = instellingen_;
    nu.tafel = spel_.tafelSoort();
    nu.niveau = spel_.niveau();
    nu.echteStoot = sessie_.echteStoot();
    if (nu == instellingen_) return;
    instellingen_ = nu;
    const std::string fout = schrijfInstellingen(pad_, instellingen_);
    if (!fout.empty()) fouten_ << "biljart: " << fout << '\n';
}

}  // namespace geschiedenis
