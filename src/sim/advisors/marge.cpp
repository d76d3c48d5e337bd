#include "advisors/marge.h"

#include <memory>
#include <vector>

#include "advisors/verstoord.h"
#include "standaard_tafel.h"

namespace biljart {

Marge margeVan(const Tafel& tafel, const Slag& slag, const MargeOpties& opties) {
    controleer(opties);
    const std::unique_ptr<Tafel> werk = tafel.kopie();
    werk->zetGeluid(false);
    legStil(*werk, slag.richtpunt, slag.doel);
    Marge marge;
    marge.monsters = opties.monsters;
    marge.code = speelSlag(*werk, slag);
    if (marge.code == 0) return marge;
    const Telling telling = telKopieen(*werk, {slag}, opties)[0];
    marge.raak = marge.code == 2 ? telling.drie : telling.carom;
    marge.aandeel = static_cast<double>(marge.raak) / marge.monsters;
    return marge;
}

Marge margeVan(const Rekenen& rek, const Slag& slag, const MargeOpties& opties) {
    return margeVan(StandaardTafel(std::make_unique<Rekenen>(rek)), slag, opties);
}

RobuustSchot robuusteHint(Rekenen& rek, double aim, Bal doel, const MargeOpties& opties) {
    StandaardTafel tafel(rek);
    return robuusteHint(tafel, aim, doel, opties);
}

RobuusteKaart robuusteEffecten(Rekenen& rek, double vaart, double aim, Bal doel,
                               const MargeOpties& opties) {
    StandaardTafel tafel(rek);
    return robuusteEffecten(tafel, vaart, aim, doel, opties);
}

RobuusteRichting robuustBesteffect(Rekenen& rek, double vaart, double aim, Bal doel,
                                   const MargeOpties& opties) {
    StandaardTafel tafel(rek);
    return robuustBesteffect(tafel, vaart, aim, doel, opties);
}

}  // namespace biljart
