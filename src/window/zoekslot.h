#pragma once

#include <vector>

#include "canvas/input.h"
#include "canvas/window.h"

// Searches running now (nested), and the keys that came meanwhile, to be handled after them.
struct Zoeken {
    int zoekend = 0;
    std::vector<canvas::KeyEvent> uitgesteldeToetsen;
};

// Held while a search holds the window: keys that come meanwhile wait for it to end, so no key
// starts anything inside a search.
class ZoekSlot {
public:
    ZoekSlot(Zoeken& zoeken, canvas::Window& venster) : zoeken_(zoeken), venster_(venster) {
        ++zoeken_.zoekend;
    }
    ~ZoekSlot();
    ZoekSlot(const ZoekSlot&) = delete;
    ZoekSlot& operator=(const ZoekSlot&) = delete;

private:
    Zoeken& zoeken_;
    canvas::Window& venster_;
};
