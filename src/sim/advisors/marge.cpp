#include "advisors/marge.h"

#include <vector>

#include "advisors/verstoord.h"

namespace biljart {

Marge margeVan(const Rekenen& rek, const Slag& slag, const MargeOpties& opties) {
    controleer(opties);
    Rekenen werk = rek;
    werk.geluid = false;
    legStil(werk, slag.richtpunt, slag.doel);
    Marge marge;
    marge.monsters = opties.monsters;
    marge.code = speelSlag(werk, slag);
    if (marge.code == 0) return marge;
    const Telling telling = telKopieen(werk, {slag}, opties)[0];
    marge.raak = marge.code == 2 ? telling.drie : telling.carom;
    marge.aandeel = static_cast<double>(marge.raak) / marge.monsters;
    return marge;
}

}  // namespace biljart
