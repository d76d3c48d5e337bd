// The tip map and the best-aim search: every tip of the grid played silently at a fixed aim.
#include "advisors/proef.h"
#include "rekenen.h"
#include "advisors/tipgrid.h"

using namespace biljart;

namespace {

constexpr double kNietsGevonden = 47.5;  // aim position answered when no tip scores

// The aim list: about half-ball to thinnest on both sides of the object ball.
constexpr std::array<int, 44> maakRichtLijst() {
    std::array<int, 44> lijst{};
    int i = 0;
    for (int p = 6; p <= 27; ++p) lijst[i++] = p;
    for (int p = 67; p <= 88; ++p) lijst[i++] = p;
    return lijst;
}
constexpr auto kRichtLijst = maakRichtLijst();

}  // namespace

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
    int besteDrie = 0;
    int besteCarom = 0;
    double drieRicht = 0;
    double caromRicht = 0;
    for (int p : kRichtLijst) {
        plek(p, rg);
        int drie = 0;
        int carom = 0;
        for (const Tip& tip : kTipGrid) {
            const int code = speelProef(*this, vaart, tip.x, tip.y);
            drie += code == 2;
            carom += code >= 1;
        }
        if (drie > besteDrie) {
            besteDrie = drie;
            drieRicht = p;
        }
        if (carom > besteCarom) {
            besteCarom = carom;
            caromRicht = p;
        }
    }
    geluid = true;
    if (besteDrie == 0) drieRicht = kNietsGevonden;
    if (besteCarom == 0) caromRicht = kNietsGevonden;
    // Three overlapping full-volume clicks tell the player the long search is over.
    sound1->setVolume(1.0);
    sound1->play();
    sound1->play();
    sound1->play();
    return {drieRicht, caromRicht};
}
