#pragma once

#include "canvas/image.h"

// The window's built-in pictures, decoded once, each named as the window has always named it.
struct Beelden {
    Beelden();

    canvas::Image biljart_image, schaduw, wittebal, gelebal, rodebal, demo, stop, reset, hint, H,
        effect, halverode, halvewitte, halvegele, snelheid, grrood, grgeel, balrood, balgeel;
};
