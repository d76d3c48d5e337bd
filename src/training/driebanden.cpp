#include "driebanden.h"

namespace training {

Cijfers telSchot(Cijfers c, bool driebander) {
    if (!c.inBeurt) ++c.beurten;
    if (driebander) {
        ++c.punten;
        ++c.serie;
        if (c.serie > c.hoogsteSerie) c.hoogsteSerie = c.serie;
        c.inBeurt = true;
    } else {
        c.serie = 0;
        c.inBeurt = false;
    }
    return c;
}

}  // namespace training
