/*
 * Turns a finished shot's outcome into counter changes, raising each counter before announcing it,
 * so a listener finds the new value.
 */
#include "telling.h"

namespace spel {

void Telling::tel(const SchotKlaar& klaar) {
    if (telt && klaar.bron != Bron::herhaling) tel(klaar.uitslag);
}

void Telling::tel(const Uitslag& uitslag) {
    if (uitslag.carambole) {
        ++caramboles;
        gewijzigd.meld(Teller::caramboles);
    }
    if (uitslag.driebander) {
        ++driebanders;
        gewijzigd.meld(Teller::driebanders);
    }
    if (!uitslag.carambole) {
        ++beurten;
        gewijzigd.meld(Teller::beurten);
    }
}

void Telling::wis() {
    // All three are zero before the first announcement, so no listener finds a half-cleared score.
    caramboles = driebanders = beurten = 0;
    gewijzigd.meld(Teller::caramboles);
    gewijzigd.meld(Teller::driebanders);
    gewijzigd.meld(Teller::beurten);
}

}  // namespace spel
