// The tracks of the last shot. Every launch is played once more, silently, on a copy: shots are
// deterministic, so that copy's track is the shot the window animates, and after k animation
// ticks the first k steps of it are drawn. The track is kept until the next shot, an undo, a
// reset or a ball placed by hand; T shows and hides it.
#include "biljart_scherm.h"

void BiljartScherm::schotGelanceerd() {
    laatsteSchot =
        Lancering{rek, std::make_shared<const biljart::Spoor>(biljart::neemSpoorOp(rek))};
    begintSpoor();
}

void BiljartScherm::begintSpoor() {
    schotStap = 0;
    sporenGeldig = true;
    if (sporenAan) sporen.toon(laatsteSchot->spoor, 0, laken);
}

void BiljartScherm::volgSpoor() {
    ++schotStap;
    sporen.groei(schotStap);
}

void BiljartScherm::vergeetSporen() {
    sporenGeldig = false;
    sporen.wis();
}

void BiljartScherm::sporenToets(const canvas::KeyEvent&) {
    sporenAan = !sporenAan;
    if (sporenAan && laatsteSchot && sporenGeldig) {
        sporen.toon(laatsteSchot->spoor, schotStap, laken);
    } else {
        sporen.wis();
    }
}
