#include "canvas/sdl_input.h"

#include <cstdlib>
#include <optional>
#include <string>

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

// The toolkit's name of a key (see KeyEvent). Letters and digits by the character the key
// makes on the keyboard's layout; both the main and the keypad's plus and minus; Shift with
// the slash key (where the question mark is on most layouts) as "question".
std::string keyName(SDL_Keycode code, bool shift) {
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        // Appended rather than "F" + ...: g++ 12 at -O3 warns falsely about that (-Wrestrict).
        std::string name = "F";
        name += std::to_string(code - SDLK_F1 + 1);
        return name;
    }
    switch (code) {
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_EQUALS:  // the plus key, unshifted, on most layouts
            return "plus";
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return "minus";
        case SDLK_QUESTION:
            return "question";
        case SDLK_SLASH:
            return shift ? "question" : "other";
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "return";
        case SDLK_SPACE:
            return "space";
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        default:
            return "other";
    }
}

bool isModifier(SDL_Keycode code) {
    switch (code) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_MODE:
            return true;
        default:
            return false;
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
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) out.push_back(InputEvent::leave());
            break;
        case SDL_KEYDOWN: {
            // A held key repeats; no key of the game means "again and again".
            if (event.key.repeat != 0 || isModifier(event.key.keysym.sym)) break;
            const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
            out.push_back(InputEvent::keyPress(keyName(event.key.keysym.sym, shift), shift, ctrl));
            break;
        }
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
