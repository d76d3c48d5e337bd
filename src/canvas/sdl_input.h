#pragma once

#include <SDL.h>

#include <vector>

#include "canvas/input.h"

namespace canvas::sdl {

// Turns SDL events into window input events, in window coordinates (which the
// renderer's logical size has already applied to mouse positions).
class InputTranslator {
public:
    static constexpr int kWheelNotch = 120;  // delta of one wheel notch

    // Appends what one SDL event stands for: nothing, one event, or one per wheel notch.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    // SDL wheel events carry no logical pointer position: the last one seen is used.
    int pointerX_ = 0;
    int pointerY_ = 0;
};

}  // namespace canvas::sdl
