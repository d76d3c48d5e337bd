#pragma once

#include <memory>

#include "canvas/backend.h"

namespace canvas {

class Window;

// Shows a Window on screen through SDL: a fixed-size, non-resizable window with a
// software renderer whose logical size is the window's size, so the scene keeps
// its pixels whatever size a window manager (or none) gives it. The window's zoom
// sets its size on screen (the scene scaled, the pointer mapped back to the logical
// coordinates); a person still cannot resize it. Attaches itself to
// the window on construction and detaches on destruction; make it after the
// window and let it go first. Throws std::runtime_error when SDL video fails.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(Window& window);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void draw(const Window& window) override;
    void poll(Window& window) override;
    void wait(Window& window, Millis timeout) override;
    std::optional<Area> usableArea() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Window& window_;
};

}  // namespace canvas
