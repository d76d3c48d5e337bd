#include "opname.h"

#include "route.h"

namespace geschiedenis {

Schot schotUit(const spel::SchotKlaar& k) {
    Schot s;
    s.stootbal = k.stootbal;
    s.van = k.van;
    s.bedoeld = k.bedoeld;
    s.gespeeld = k.gespeeld;
    s.banden = k.uitslag.raaktband;
    s.rood = k.uitslag.raaktrood;
    s.geel = k.uitslag.raaktgeel;
    s.roodGeel = k.uitslag.roodraaktgeel;
    s.carambole = k.uitslag.carambole;
    s.punt = k.uitslag.driebander;
    if (k.verloop) s.patroon = training::routeTekst(training::routeVan(*k.verloop));
    if (k.marge) s.marge = k.marge->aandeel;
    s.naar = k.naar;
    s.tafel = k.tafel;
    return s;
}

}  // namespace geschiedenis
