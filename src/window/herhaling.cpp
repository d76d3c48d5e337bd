// Replay of the last shot: the simulation is put back as it was right after that shot's launch
// and animated like any shot, so it ends where the shot ended, bit for bit. It scores nothing.
#include "biljart_scherm.h"
#include "scherm_maten.h"

void BiljartScherm::herhaalToets(const canvas::KeyEvent& k) { herhaal(k.shift); }

void BiljartScherm::herhaal(bool halfTempo) {
    // Never under a running shot or a search, nor in the middle of a drag or a placement.
    if (!laatsteSchot || geblokkeerd || zoekend > 0 || anyButtonHeld()) return;
    vergeetHints();
    if (effectindeweg > 0) {
        wisTipKaart();
        effectindeweg = 0;
    }
    blokkeerboventafel();
    const std::array<double, 6> voor{rek.wx, rek.wy, rek.gx, rek.gy, rek.rx, rek.ry};
    rek = laatsteSchot->toestand;
    tekenSpel(voor);
    wisSpookbal();
    herhalingLoopt = true;
    animatieTik = halfTempo ? scherm::kHalfTempoMs : scherm::kAnimatieMs;
    animeer = true;
    begintSpoor();
    animatie();
}
