#include "advisors/proef.h"

namespace biljart {

int speelProef(Rekenen& rek, double vaart, double tipX, double tipY) {
    rek.startpositie(vaart, tipX, tipY);
    speelUit(rek);
    rek.terugzetten();
    const int code = rek.driebander ? 2 : rek.carambole() ? 1 : 0;
    rek.terugzetten2();
    rek.driebander = false;
    return code;
}

}  // namespace biljart
