// The tip map and the best-aim search: every tip of the grid played silently at a fixed aim.
#include "advisors/proef.h"
#include "advisors/richtkeuze.h"
#include "advisors/tipgrid.h"
#include "rekenen.h"

using namespace biljart;

std::array<int, kTipAantal> Rekenen::effecten(double vaart, double aim, bool rg) {
    geluid = false;
    history(aim, rg);
    plek(aim, rg);
    std::array<int, kTipAantal> codes{};
    for (int i = 0; i < kTipAantal; ++i) {
        codes[i] = speelProef(*this, vaart, kTipGrid[i].x, kTipGrid[i].y);
    }
    geluid = true;
    return codes;
}

std::pair<double, double> Rekenen::besteffect(double vaart, double aim, bool rg) {
    geluid = false;
    history(aim, rg);
    RichtKeuze keuze;
    for (int p : kRichtLijst) {
        plek(p, rg);
        int drie = 0;
        int carom = 0;
        for (const Tip& tip : kTipGrid) {
            const int code = speelProef(*this, vaart, tip.x, tip.y);
            drie += code == 2;
            carom += code >= 1;
        }
        keuze.neem(p, drie, carom);
    }
    geluid = true;
    // Three overlapping full-volume clicks tell the player the long search is over.
    sound1->setVolume(1.0);
    sound1->play();
    sound1->play();
    sound1->play();
    return keuze.uitkomst();
}
