// The keys: the parts' keys bound by name, keys held back while a search holds the window, and
// an open overlay that any key closes.
#include "biljart_scherm.h"

void BiljartScherm::voegToetsToe(Toets t) {
    const Toets& rij = toetsen_.voegToe(std::move(t));
    for (const char* naam : rij.namen) {
        if (naam) bindKey(naam, [this, &rij](const canvas::KeyEvent& k) { toets(&rij, k); });
    }
}

void BiljartScherm::toets(const Toets* t, const canvas::KeyEvent& k) {
    if (zoekend > 0) {
        uitgesteldeToetsen.push_back(k);
        return;
    }
    // Any key closes an overlay, and does nothing else.
    if (overlayOpen()) {
        sluitOverlay();
        return;
    }
    if (t) t->actie(k);
}

void BiljartScherm::openOverlay(std::function<void()> sluit) {
    sluitOverlay_ = std::move(sluit);
    setPressCatcher([this] { sluitOverlay(); });
}

void BiljartScherm::sluitOverlay() {
    const std::function<void()> sluit = std::move(sluitOverlay_);
    sluitOverlay_ = nullptr;
    setPressCatcher({});
    if (sluit) sluit();
}

ZoekSlot::~ZoekSlot() {
    if (--s_.zoekend > 0) return;
    // In the order they came, after whatever input is already waiting: the loop hands them to
    // their handlers as soon as the search's handler has returned.
    for (const canvas::KeyEvent& k : s_.uitgesteldeToetsen) {
        s_.post(canvas::InputEvent::keyPress(k.key, k.shift, k.ctrl));
    }
    s_.uitgesteldeToetsen.clear();
}
