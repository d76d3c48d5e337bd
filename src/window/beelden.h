#pragma once

#include "canvas/image.h"

// The window's built-in pictures, decoded once, each named as the window has always named it.
// The four after balgeel show white and yellow in each other's roles, for yellow as the cue ball;
// speed is the speed bar in English.
struct Beelden {
    Beelden();

    canvas::Image biljart_image, schaduw, wittebal, gelebal, rodebal, demo, stop, reset, hint, H,
        effect, halverode, halvewitte, halvegele, snelheid, grrood, grgeel, balrood, balgeel,
        halvegelestoot, halvewittedoel, grwit, balwit, speed;
};
