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
    if (t && t->metCtrlVoorAlles && k.ctrl) {
        t->actie(k);
        return;
    }
    // A key the overlay does not take closes it, and does nothing else.
    if (overlayOpen()) {
        // A copy: the overlay may close itself.
        const auto neemt = overlay_.toets;
        if (!neemt || !neemt(k)) sluitOverlay();
        return;
    }
    if (voorrang) {
        const auto neemt = voorrang;  // a copy: it may let go of the keys
        if (neemt(t, k)) return;
    }
    if (t) t->actie(k);
}

void Toetsen::openOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    venster_.setPressCatcher([this](double x, double y) {
        const auto neemt = overlay_.klik;
        if (!neemt || !neemt(x, y)) sluitOverlay();
    });
}

void Toetsen::sluitOverlay() {
    const std::function<void()> sluit = std::move(overlay_.sluit);
    overlay_ = {};
    venster_.setPressCatcher({});
    if (sluit) sluit();
}
