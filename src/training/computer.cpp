#include "computer.h"

#include <cmath>

#include "computer_echt.h"

namespace training {

namespace {

constexpr double kVeiligeVaart = 0.6;  // speed setting of the stroke played when nothing scores

biljart::Slag veiligeSlag(const spel::Spel& spel) {
    const biljart::Stand nu = spel.stand();
    const biljart::Punt stoot = biljart::punt(nu, spel.stootbal());
    const auto afstand = [&](biljart::Bal b) {
        const biljart::Punt p = biljart::punt(nu, b);
        return std::hypot(p.x - stoot.x, p.y - stoot.y);
    };
    const biljart::Bal tweede = spel.rollen.tweede();
    const biljart::Bal doel =
        afstand(tweede) < afstand(biljart::Bal::rood) ? tweede : biljart::Bal::rood;
    return {doel, biljart::kVolRaak, kVeiligeVaart, {}};
}

}  // namespace

const biljart::RobuustSchot& kiesDoel(const biljart::RobuustSchot& opRood,
                                      const biljart::RobuustSchot& opAndere) {
    const biljart::Marge& r = opRood.marge;
    const biljart::Marge& a = opAndere.marge;
    if (a.code != r.code) return a.code > r.code ? opAndere : opRood;
    return a.raak > r.raak ? opAndere : opRood;
}

Zet bedenk(const spel::Spel& spel, biljart::Niveau niveau, const ComputerOpties& opties) {
    const biljart::MargeOpties marge{computerSpreiding(niveau), opties.monsters, opties.werkers,
                                     computerEchteSpreiding(niveau)};
    // The searches work on the simulation's fields, where the cue ball is white's and the other
    // object ball yellow's.
    const auto zoek = [&](biljart::Bal doel) {
        Rekenen werk = spel.rek;
        return biljart::robuusteHint(werk, biljart::kVolRaak, doel, marge);
    };
    const auto standaard = [&] {
        const biljart::RobuustSchot rood = zoek(biljart::Bal::rood);
        const biljart::RobuustSchot tweede = zoek(biljart::Bal::geel);
        return kiesDoel(rood, tweede);
    };
    const biljart::RobuustSchot beste = spel.tafelSoort() == biljart::TafelSoort::echt
                                            ? zoekEchteZet(spel.tafel(), marge)
                                            : standaard();
    if (beste.marge.code == 0) return {veiligeSlag(spel), beste.marge, Keus::veilig};
    biljart::Slag slag = beste.schot;
    slag.doel = spel.rollen.kleur(slag.doel);
    return {slag, beste.marge, beste.marge.code == 2 ? Keus::punt : Keus::carom};
}

}  // namespace training
