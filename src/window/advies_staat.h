#pragma once

#include <utility>

#include "paar.h"
#include "richt_paneel.h"

// Where the two-press advice buttons stand, which a shot ends: Hint found a shot (`ac`: the
// panel point its second press plays), the second Hint's two aims (`u`) and which it shows,
// and how many panel presses the tip map has seen (0: no map).
struct AdviesStaat {
    bool hint12 = false, hint2 = false;
    Paar ac{0, 0};
    std::pair<double, double> u{0, 0};
    int effectindeweg = 0;

    // A pending Hint or second-Hint press ends, and the target dot goes.
    void vergeetHints(RichtPaneel& paneel) {
        hint12 = false;
        hint2 = false;
        paneel.wisDoel();
    }
    void wisTipKaart(RichtPaneel& paneel) {
        if (effectindeweg > 0) {
            paneel.wisTipKaart();
            effectindeweg = 0;
        }
    }
};
