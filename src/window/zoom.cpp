#include "zoom.h"

Zoom::Zoom(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.voegToetsToe(
        {{"plus", nullptr}, "Ctrl +", "groter (1,5x, 2x)", [this](const canvas::KeyEvent& k) {
             groter(k);
         }});
    scherm.voegToetsToe(
        {{"minus", nullptr}, "Ctrl -", "kleiner", [this](const canvas::KeyEvent& k) {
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
