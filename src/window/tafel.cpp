// The table view's handlers: placing balls with the right button, and choosing the object ball
// by clicking it.
#include "biljart_scherm.h"

using biljart::Bal;

namespace {

// Places ball `bal` at the pointer where it may lie, and moves its pictures along.
void verplaatsBal(BiljartScherm& s, Bal bal, const Paar& e) {
    const biljart::Punt oud = s.spel.bal(bal);
    // The model refuses a place where the ball may not lie, and any place under a running shot.
    if (!s.spel.plaats(bal, {e.x, e.y})) return;
    s.tafel.verschuif(bal, e.x - oud.x, e.y - oud.y);
    if (!s.tafel.rond.isOnwaar()) s.tafel.wisSpookbal();
}

}  // namespace

void BiljartScherm::verplaatswit(const Paar& e) { verplaatsBal(*this, Bal::wit, e); }

void BiljartScherm::verplaatsgeel(const Paar& e) { verplaatsBal(*this, Bal::geel, e); }

void BiljartScherm::verplaatsrood(const Paar& e) { verplaatsBal(*this, Bal::rood, e); }

void BiljartScherm::geelwijs(const Paar& e) {
    if (!spel.rolt() && spel.richten.doel == Bal::rood) aanwijs(e);
}

void BiljartScherm::roodwijs(const Paar& e) {
    if (!spel.rolt() && spel.richten.doel != Bal::rood) aanwijs(e);
}
