#include "slag.h"

namespace biljart {

void lanceer(Rekenen& rek, const Slag& slag) {
    rek.plek(slag.richtpunt, opRood(slag.doel));
    rek.startpositie(slag.vaart, slag.tip.x, slag.tip.y);
}

void lanceer(Rekenen& rek, const Sleepschot& schot) {
    rek.losbandstartpositie(schot.vaart, schot.eind.x, schot.eind.y);
}

}  // namespace biljart
