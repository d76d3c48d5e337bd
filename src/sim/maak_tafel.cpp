#include "maak_tafel.h"

#include "echte_tafel.h"
#include "standaard_tafel.h"

namespace biljart {

std::unique_ptr<Tafel> maakTafel(TafelSoort soort, const Stand& stand,
                                 std::shared_ptr<ClickSound> klank) {
    if (soort == TafelSoort::echt) return std::make_unique<EchteTafel>(stand, std::move(klank));
    return std::make_unique<StandaardTafel>(std::make_unique<Rekenen>(stand, std::move(klank)));
}

Ligfout controleer(TafelSoort soort, const Stand& stand) {
    return soort == TafelSoort::echt ? echtpx::controleer(stand) : controleer(stand);
}

}  // namespace biljart
