// The keys of the training view: one table for the bindings and the help, keys held back while
// a search holds the window, and the zoom.
#include "toetsen.h"

#include "scherm_maten.h"

namespace {

const Toets kToetsen[] = {
    {{"t", nullptr}, "T", "sporen aan/uit", &BiljartScherm::sporenToets},
    {{"r", nullptr}, "R", "herhaal (Shift+R: half tempo)", &BiljartScherm::herhaalToets},
    {{"p", nullptr}, "P", "voorbeeld onder de muis aan/uit", &BiljartScherm::voorbeeldToets},
    {{"m", nullptr}, "M", "robuust advies, marge (Shift+M: niveau)", &BiljartScherm::margeToets},
    {{"plus", nullptr}, "Ctrl +", "groter (1,5x, 2x)", &BiljartScherm::groterToets},
    {{"minus", nullptr}, "Ctrl -", "kleiner", &BiljartScherm::kleinerToets},
    {{"F1", "question"}, "F1  ?", "deze hulp", &BiljartScherm::hulpToets},
};

}  // namespace

std::span<const Toets> toetsen() { return kToetsen; }

void BiljartScherm::koppelTraining() {
    for (const Toets& t : toetsen()) {
        for (const char* naam : t.namen) {
            if (naam) bindKey(naam, [this, &t](const canvas::KeyEvent& k) { toets(&t, k); });
        }
    }
    bindKey(canvas::kAnyKey, [this](const canvas::KeyEvent& k) { toets(nullptr, k); });
    boventafel_canvas.attach(canvas::CanvasInput::Motion, [this](const canvas::Event& e) {
        muisOpPaneel = Paar{e.x, e.y};
    });
    boventafel_canvas.attach(canvas::CanvasInput::Leave,
                             [this](const canvas::Event&) { muisOpPaneel.reset(); });
    setAfterHandling([this] { voorbeeldBijwerken(); });
}

void BiljartScherm::toets(const Toets* t, const canvas::KeyEvent& k) {
    if (zoekend > 0) {
        uitgesteldeToetsen.push_back(k);
        return;
    }
    // Any key closes the help, and does nothing else.
    if (hulpOpen) {
        toonHulp(false);
        return;
    }
    if (t) (this->*t->actie)(k);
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

void BiljartScherm::groterToets(const canvas::KeyEvent& k) {
    if (!k.ctrl) return;
    for (double stap : scherm::kZoomStappen) {
        if (stap > zoom() && fitsOnScreen(stap)) {
            setZoom(stap);
            return;
        }
    }
}

void BiljartScherm::kleinerToets(const canvas::KeyEvent& k) {
    if (!k.ctrl) return;
    for (auto it = scherm::kZoomStappen.rbegin(); it != scherm::kZoomStappen.rend(); ++it) {
        if (*it < zoom()) {
            setZoom(*it);
            return;
        }
    }
}
