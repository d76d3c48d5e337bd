#include "plaatsen.h"

void Balplaatsing::verplaats(biljart::Bal bal, const Paar& e) {
    const biljart::Punt oud = spel_.bal(bal);
    // The model refuses a place where the ball may not lie, and any place under a running shot
    // or while the hand work is off.
    if (!spel_.plaats(bal, {e.x, e.y})) return;
    tafel_.verschuif(bal, e.x - oud.x, e.y - oud.y);
    if (!tafel_.rond.isOnwaar()) tafel_.wisSpookbal();
}

void Balplaatsing::geelwijs(const Paar& e) {
    if (!spel_.rolt() && spel_.richten().doel == biljart::Bal::rood) richten_.aanwijs(e);
}

void Balplaatsing::roodwijs(const Paar& e) {
    if (!spel_.rolt() && spel_.richten().doel != biljart::Bal::rood) richten_.aanwijs(e);
}
