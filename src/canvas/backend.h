#pragma once

#include <optional>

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

    struct Area {
        int width;  // px
        int height;
    };
    // The part of the screen a window may cover (without panels and docks); nothing when the
    // backend does not know it.
    virtual std::optional<Area> usableArea() const { return std::nullopt; }
};

}  // namespace canvas
