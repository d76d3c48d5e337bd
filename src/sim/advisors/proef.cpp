#include "advisors/proef.h"

#include "standaard_tafel.h"

namespace biljart {

int speelGelanceerd(Tafel& tafel) {
    tafel.speelUit();
    tafel.zetTerug();
    const Tellers t = tafel.tellers();
    const int code = t.driebander ? 2 : t.raaktrood > 0 && t.raaktgeel > 0 ? 1 : 0;
    tafel.wisTellers();
    return code;
}

int speelProef(Tafel& tafel, double vaart, Tip tip) {
    tafel.stoot(vaart, tip);
    const int code = speelGelanceerd(tafel);
    tafel.wisDriebander();
    return code;
}

void naProef(Tafel& tafel) {
    tafel.zetTerug();
    tafel.wisTellers();
    tafel.wisDriebander();
    tafel.legBallenStil();
}

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY) {
    StandaardTafel tafel(rek);
    return speelProef(tafel, vaart, {tipX, tipY});
}

int speelGelanceerd(Rekenen& rek) {
    StandaardTafel tafel(rek);
    return speelGelanceerd(tafel);
}

void naProef(Rekenen& rek) {
    StandaardTafel tafel(rek);
    naProef(tafel);
}

}  // namespace biljart
