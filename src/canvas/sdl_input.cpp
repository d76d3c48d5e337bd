#include "canvas/sdl_input.h"

#include <cstdlib>
#include <optional>

namespace canvas::sdl {
namespace {

std::optional<Button> buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return Button::Left;
        case SDL_BUTTON_MIDDLE:
            return Button::Middle;
        case SDL_BUTTON_RIGHT:
            return Button::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(InputEvent::close());
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(InputEvent::close());
            break;
        case SDL_MOUSEMOTION:
            pointerX_ = event.motion.x;
            pointerY_ = event.motion.y;
            out.push_back(InputEvent::motion(pointerX_, pointerY_));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            pointerX_ = event.button.x;
            pointerY_ = event.button.y;
            const auto button = buttonOf(event.button.button);
            if (!button) break;
            out.push_back(event.type == SDL_MOUSEBUTTONDOWN
                              ? InputEvent::press(*button, pointerX_, pointerY_)
                              : InputEvent::release(*button, pointerX_, pointerY_));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Positive y is a turn away from the user unless the platform flipped it.
            int notches = event.wheel.y;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            const int delta = notches > 0 ? kWheelNotch : -kWheelNotch;
            for (int i = 0; i < std::abs(notches); ++i) {
                out.push_back(InputEvent::wheel(delta, pointerX_, pointerY_));
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace canvas::sdl
