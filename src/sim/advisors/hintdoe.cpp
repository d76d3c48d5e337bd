// The shot finder: up to 660 silent trials in a fixed grid order; the first three-cushion
// trial ends the search, else the first carom is kept, else a fixed default.
#include "advisors/proef.h"
#include "rekenen.h"

using namespace biljart;

Rekenen::Schot Rekenen::hintdoe(double aim, bool rg) {
    history(aim, rg);
    int m = 0;
    bool k = false;
    int n = 80;
    int a = 50;
    bool caromOnthouden = false;
    auto onthoud = [&](int spin, bool doelRood, int snelheid, int richt) {
        m = spin;
        k = doelRood;
        n = snelheid;
        a = richt;
    };

    for (int spin = 0; spin < 2 && !driebander; ++spin) {
        for (int bal = 0; bal < 2 && !driebander; ++bal) {
            const bool doelRood = bal == 0 ? rg : !rg;
            for (int snelheid = 49; snelheid <= 99 && !driebander; snelheid += 5) {
                for (int richt = 11; richt <= 81 && !driebander; richt += 5) {
                    plek(richt, doelRood);
                    startpositie(0.01 * snelheid, A[spin], B[spin]);
                    speelUit(*this);
                    if (driebander) {
                        onthoud(spin, doelRood, snelheid, richt);
                    } else if (!caromOnthouden && carambole()) {
                        onthoud(spin, doelRood, snelheid, richt);
                        caromOnthouden = true;
                    }
                    terugzetten();
                    terugzetten2();
                }
            }
        }
    }
    driebander = false;
    return {A[m], B[m], !k, 0.01 * n, static_cast<double>(a)};
}
