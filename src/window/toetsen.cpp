#include "toetsen.h"

Toetsen::Toetsen(canvas::Window& venster, Zoeken& zoeken) : venster_(venster), zoeken_(zoeken) {
    venster_.bindKey(canvas::kAnyKey, [this](const canvas::KeyEvent& k) { toets(nullptr, k); });
}

void Toetsen::voegToe(Toets t) {
    const Toets& rij = rijen_.emplace_back(std::move(t));
    for (const char* naam : rij.namen) {
        if (naam)
            venster_.bindKey(naam, [this, &rij](const canvas::KeyEvent& k) { toets(&rij, k); });
    }
}

void Toetsen::toets(const Toets* t, const canvas::KeyEvent& k) {
    if (zoeken_.zoekend > 0) {
        zoeken_.uitgesteldeToetsen.push_back(k);
        return;
    }
    // Any key closes an overlay, and does nothing else.
    if (overlayOpen()) {
        sluitOverlay();
        return;
    }
    if (t) t->actie(k);
}

void Toetsen::openOverlay(std::function<void()> sluit) {
    sluitOverlay_ = std::move(sluit);
    venster_.setPressCatcher([this] { sluitOverlay(); });
}

void Toetsen::sluitOverlay() {
    const std::function<void()> sluit = std::move(sluitOverlay_);
    sluitOverlay_ = nullptr;
    venster_.setPressCatcher({});
    if (sluit) sluit();
}
