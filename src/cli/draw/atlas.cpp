#include "atlas.h"

#include "advisors/zoeken.h"
#include "maak_tafel.h"

namespace cli::draw {

Atlas playAtlas(const Rekenen::Startvector& pos, double speed, bool targetRed,
                const biljart::ZoekOpties& options, biljart::TafelSoort soort) {
    Atlas atlas;
    const auto tafel = biljart::maakTafel(soort, pos);
    biljart::RichtKeuze keuze;
    for (int a = 0; a < biljart::kRichtAantal; ++a) {
        const int aim = biljart::kRichtLijst[a];
        atlas.codes[a] =
            biljart::effecten(*tafel, speed, aim, biljart::doelVan(targetRed), options);
        for (int code : atlas.codes[a]) {
            atlas.threeCushion[a] += code == 2;
            atlas.carom[a] += code >= 1;
        }
        keuze.neem(aim, atlas.threeCushion[a], atlas.carom[a]);
    }
    atlas.best = keuze.uitkomst();
    return atlas;
}

int aimIndex(double aim) {
    for (int a = 0; a < biljart::kRichtAantal; ++a) {
        if (biljart::kRichtLijst[a] == aim) return a;
    }
    return -1;
}

}  // namespace cli::draw
