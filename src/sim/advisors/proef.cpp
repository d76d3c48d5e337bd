#include "advisors/proef.h"

#include "uitspelen.h"

namespace biljart {

int speelGelanceerd(Rekenen& rek) {
    speelUit(rek);
    rek.terugzetten();
    const int code = rek.driebander ? 2 : rek.carambole() ? 1 : 0;
    rek.terugzetten2();
    return code;
}

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY) {
    rek.startpositie(vaart, tipX, tipY);
    const int code = speelGelanceerd(rek);
    rek.driebander = false;
    return code;
}

void naProef(Rekenen& rek) {
    rek.terugzetten();
    rek.terugzetten2();
    rek.driebander = false;
    rek.wvx = rek.wvy = rek.wvrx = rek.wvry = rek.wfx = rek.wfy = 0;
    rek.rvx = rek.rvy = rek.rvrx = rek.rvry = rek.rfx = rek.rfy = 0;
    rek.gvx = rek.gvy = rek.gvrx = rek.gvry = rek.gfx = rek.gfy = 0;
}

}  // namespace biljart
