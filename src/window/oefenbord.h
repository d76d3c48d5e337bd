#pragma once

#include <string>

#include "biljart_scherm.h"
#include "deel.h"
#include "sessie.h"

// Training mode (O) and the realistic stroke (E), as the session keeps them. While O is on, the
// panel's three counters are covered by the session's three-cushion figures: points, innings,
// average, run and high run; the counters go on counting underneath and show again with O off.
// While E is on (which switches O on with it), the top rail of the table shows the level, the
// session's seed and how the last stroke strayed. O off switches E off.
class Oefenbord : public Deel {
public:
    Oefenbord(BiljartScherm& scherm, training::Sessie& sessie);

    canvas::Canvas& bord;    // the figures, over the counters
    canvas::Canvas& strook;  // the realistic stroke's line, over the table's top rail

private:
    void tekenBord();
    void tekenStrook();

    BiljartScherm& scherm_;
    training::Sessie& sessie_;
};
