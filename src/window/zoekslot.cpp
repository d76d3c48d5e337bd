#include "zoekslot.h"

ZoekSlot::~ZoekSlot() {
    if (--zoeken_.zoekend > 0) return;
    // In the order they came, after whatever input is already waiting: the loop hands them to
    // their handlers as soon as the search's handler has returned.
    for (const canvas::KeyEvent& k : zoeken_.uitgesteldeToetsen) {
        venster_.post(canvas::InputEvent::keyPress(k.key, k.shift, k.ctrl));
    }
    zoeken_.uitgesteldeToetsen.clear();
}
