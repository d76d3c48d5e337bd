#include "partij.h"

#include "echte_stoot.h"
#include "strooier.h"

namespace training {

Wedstrijd speelPartij(const PartijOpties& opties,
                      const std::function<void(const Beurtschot&, const Wedstrijd&)>& naElkSchot) {
    Wedstrijd wedstrijd(opties.regels);
    spel::Spel spel;
    spel.kiesTafel(opties.tafel);
    const auto stil = spel.stil();
    std::array<std::uint64_t, 2> zaden{opties.zaad, volgendZaad(opties.zaad)};
    std::array<std::uint64_t, 2> volgende{0, 0};
    // Each player's stroke strays at his level, from his own sequence.
    spel.verstoring = [&](const spel::Gespeeld& bedoeld, const biljart::Stand& van) {
        const auto i = static_cast<std::size_t>(wedstrijd.aanStoot());
        return strooi(spel, bedoeld, van, computerSpreiding(opties.niveaus[i]),
                      computerEchteSpreiding(opties.niveaus[i]), zaden[i], volgende[i]);
    };
    biljart::Slag gespeeld;
    spel.begonnen.luister(
        [&gespeeld](const spel::Lancering& l) { gespeeld = std::get<biljart::Slag>(l.gespeeld); });
    while (!wedstrijd.voorbij()) {
        const int speler = wedstrijd.aanStoot();
        spel.kiesStootbal(speler == 0 ? biljart::Bal::wit : biljart::Bal::geel);
        const biljart::Niveau niveau = opties.niveaus[static_cast<std::size_t>(speler)];
        Beurtschot schot{speler, spel.stand(), bedenk(spel, niveau, opties.computer), {}, {}};
        spel.speel(schot.zet.slag, spel::Bron::computer);
        while (spel.stap()) {
        }
        schot.gespeeld = gespeeld;
        schot.uitslag = spel.rondAf();
        wedstrijd.schot(schot.uitslag.driebander);
        if (naElkSchot) naElkSchot(schot, wedstrijd);
    }
    return wedstrijd;
}

}  // namespace training
