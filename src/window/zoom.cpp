#include "zoom.h"

#include "taal.h"

using taal::N_;

Zoom::Zoom(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.toetsen.voegToe(
        {{"plus", nullptr}, "Ctrl +", N_("groter (1,5x, 2x)"), [this](const canvas::KeyEvent& k) {
             groter(k);
         }});
    scherm.toetsen.voegToe(
        {{"minus", nullptr}, "Ctrl -", N_("kleiner"), [this](const canvas::KeyEvent& k) {
             kleiner(k);
         }});
}

void Zoom::groter(const canvas::KeyEvent& k) {
    if (!k.ctrl) return;
    for (double stap : scherm::kZoomStappen) {
        if (stap > scherm_.zoom() && scherm_.fitsOnScreen(stap)) {
            scherm_.setZoom(stap);
            return;
        }
    }
}

void Zoom::kleiner(const canvas::KeyEvent& k) {
    if (!k.ctrl) return;
    for (auto it = scherm::kZoomStappen.rbegin(); it != scherm::kZoomStappen.rend(); ++it) {
        if (*it < scherm_.zoom()) {
            scherm_.setZoom(*it);
            return;
        }
    }
}
