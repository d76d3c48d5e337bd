#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace canvas {

enum class Button { Left = 1, Middle = 2, Right = 3 };

// What a handler receives. Positions are in the coordinates of the canvas that
// the handler belongs to (for a grabbed item: the canvas of the press).
struct Event {
    double x = 0;
    double y = 0;
    int delta = 0;   // wheel only: +120 per notch away from the user, -120 towards
    int button = 0;  // press, release and motion: the button (1 left, 3 right); 0 for the wheel
};

using Handler = std::function<void(const Event&)>;

// A key press. Keys are named as the toolkit names them, whatever the platform: a lowercase
// letter or digit ("t", "7"), a function key ("F1"), or "plus", "minus", "question", "escape",
// "return", "space", "backspace", the arrows "left", "right", "up", "down"; any other key is
// "other".
struct KeyEvent {
    std::string key;
    bool shift = false;
    bool ctrl = false;
};

using KeyHandler = std::function<void(const KeyEvent&)>;

// Bound to this name, a handler takes every key that has no handler of its own.
inline constexpr const char* kAnyKey = "*";

// Inputs an item can have a handler for.
enum class ItemInput { LeftPress, LeftMotion, LeftRelease, RightMotion };
inline constexpr std::size_t kItemInputCount = 4;

// Inputs a whole canvas can have a handler for. Motion: the pointer moved over the canvas with
// no button held (hovering); Leave: the pointer, hovering, went off it (onto another canvas or
// out of the window).
enum class CanvasInput { LeftPress, Wheel, Motion, Leave };
inline constexpr std::size_t kCanvasInputCount = 4;

class Canvas;

// One pointer or window event as the platform reports it, before dispatch.
// Without a canvas, x and y are window coordinates and the canvas under the
// pointer takes the event; with one, x and y are in that canvas's coordinates.
struct InputEvent {
    enum class Type { Press, Motion, Release, Wheel, Close, Key, Leave };
    Type type = Type::Motion;
    Button button = Button::Left;
    double x = 0;
    double y = 0;
    int delta = 0;
    Canvas* canvas = nullptr;
    KeyEvent key = {};

    static InputEvent press(Button b, double x, double y, Canvas* on = nullptr) {
        return {Type::Press, b, x, y, 0, on};
    }
    static InputEvent motion(double x, double y, Canvas* on = nullptr) {
        return {Type::Motion, Button::Left, x, y, 0, on};
    }
    static InputEvent release(Button b, double x, double y, Canvas* on = nullptr) {
        return {Type::Release, b, x, y, 0, on};
    }
    static InputEvent wheel(int delta, double x, double y, Canvas* on = nullptr) {
        return {Type::Wheel, Button::Left, x, y, delta, on};
    }
    static InputEvent close() { return {Type::Close, Button::Left, 0, 0, 0, nullptr}; }
    static InputEvent keyPress(std::string name, bool shift = false, bool ctrl = false) {
        return {Type::Key, Button::Left, 0, 0, 0, nullptr, {std::move(name), shift, ctrl}};
    }
    // The pointer left the window.
    static InputEvent leave() { return {Type::Leave, Button::Left, 0, 0, 0, nullptr}; }
};

}  // namespace canvas
