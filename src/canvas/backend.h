#pragma once

#include "canvas/clock.h"

namespace canvas {

class Window;

// The platform side of a window: shows its canvases and feeds it input.
// A window works without one (tests); SdlBackend is the real one.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void draw(const Window& window) = 0;
    // Posts every input event the platform has ready to the window.
    virtual void poll(Window& window) = 0;
    // Sleeps until input arrives or `timeout` passes (negative: no limit), then polls.
    virtual void wait(Window& window, Millis timeout) = 0;
};

}  // namespace canvas
