// Pointer dispatch: which handler a press, motion, release or wheel notch reaches.
// Handlers may remove items, attach or detach handlers and run nested refreshes,
// so every handler is copied before it runs and items are looked up again by handle.
#include "canvas/window.h"

namespace canvas {
namespace {

unsigned bit(Button button) { return 1u << static_cast<unsigned>(button); }

int number(Button button) { return static_cast<int>(button); }

void call(const Handler& handler, const Event& event) {
    if (handler) handler(event);
}

}  // namespace

Window::Point Window::toWindow(const InputEvent& event) const {
    if (!event.canvas) return {event.x, event.y};
    const Placement p = placementOf(*event.canvas);
    return {p.x + event.x, p.y + event.y};
}

Window::Point Window::toCanvas(const Canvas& canvas, Point window) const {
    const Placement p = placementOf(canvas);
    return {window.x - p.x, window.y - p.y};
}

void Window::dispatch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Press:
            press(event);
            break;
        case InputEvent::Type::Motion:
            motion(event);
            break;
        case InputEvent::Type::Release:
            release(event);
            break;
        case InputEvent::Type::Wheel:
            wheel(event);
            break;
        case InputEvent::Type::Close:
            closed_ = true;
            break;
        case InputEvent::Type::Key:
            key(event);
            break;
        case InputEvent::Type::Leave:
            leaveHovered();
            break;
    }
    afterHandling();
}

void Window::press(const InputEvent& event) {
    if (pressCatcher_) {
        // The press, and so its motion and release, belongs to no item and no canvas.
        if (heldButtons_ == 0) grab_ = {};
        heldButtons_ |= bit(event.button);
        const auto catcher = pressCatcher_;  // a copy: it usually ends the catching
        const Point at = toWindow(event);
        catcher(at.x, at.y);
        return;
    }
    const Point at = toWindow(event);
    if (heldButtons_ == 0) {
        // The first button down picks the item that keeps the pointer until all are up.
        Canvas* canvas = event.canvas ? event.canvas : canvasAt(at.x, at.y);
        grab_ = {canvas, 0};
        if (canvas) {
            const Point local = toCanvas(*canvas, at);
            grab_.item = canvas->topmostAt(local.x, local.y);
        }
    }
    heldButtons_ |= bit(event.button);
    if (event.button != Button::Left || !grab_.canvas) return;

    const Grab target = grab_;
    const Point local = toCanvas(*target.canvas, at);
    const Event e{local.x, local.y, 0, number(Button::Left)};
    if (target.item) call(target.canvas->handler(target.item, ItemInput::LeftPress), e);
    // Looked up only now: the item's handler may have changed the canvas's table.
    call(target.canvas->handler(CanvasInput::LeftPress), e);
}

void Window::passGrab(Handle item) {
    if (heldButtons_ != 0 && grab_.canvas) grab_.item = item;
}

void Window::motion(const InputEvent& event) {
    if (heldButtons_ == 0) {
        hover(event);
        return;
    }
    const Grab target = grab_;
    const unsigned held = heldButtons_;
    if (!target.canvas || !target.item) return;
    const Point local = toCanvas(*target.canvas, toWindow(event));
    if (held & bit(Button::Left)) {
        call(target.canvas->handler(target.item, ItemInput::LeftMotion),
             Event{local.x, local.y, 0, number(Button::Left)});
    }
    if (held & bit(Button::Right)) {
        call(target.canvas->handler(target.item, ItemInput::RightMotion),
             Event{local.x, local.y, 0, number(Button::Right)});
    }
}

void Window::release(const InputEvent& event) {
    if (!(heldButtons_ & bit(event.button))) return;  // its press happened elsewhere
    const Grab target = grab_;
    heldButtons_ &= ~bit(event.button);
    if (heldButtons_ == 0) grab_ = {};  // before the handler, which may see new presses
    if (event.button != Button::Left || !target.canvas || !target.item) return;
    const Point local = toCanvas(*target.canvas, toWindow(event));
    call(target.canvas->handler(target.item, ItemInput::LeftRelease),
         Event{local.x, local.y, 0, number(Button::Left)});
}

void Window::hover(const InputEvent& event) {
    const Point at = toWindow(event);
    Canvas* canvas = canvasAt(at.x, at.y);
    if (canvas != hovered_) leaveHovered();
    hovered_ = canvas;
    if (!canvas) return;
    const Point local = toCanvas(*canvas, at);
    call(canvas->handler(CanvasInput::Motion), Event{local.x, local.y, 0, 0});
}

void Window::leaveHovered() {
    Canvas* left = hovered_;
    hovered_ = nullptr;
    if (left) call(left->handler(CanvasInput::Leave), Event{});
}

void Window::bindKey(const std::string& key, KeyHandler handler) {
    if (handler) {
        keys_[key] = std::move(handler);
    } else {
        keys_.erase(key);
    }
}

void Window::key(const InputEvent& event) {
    auto it = keys_.find(event.key.key);
    if (it == keys_.end()) it = keys_.find(kAnyKey);
    if (it == keys_.end()) return;
    const KeyHandler handler = it->second;  // a copy: the handler may rebind keys
    handler(event.key);
}

void Window::wheel(const InputEvent& event) {
    const Point at = toWindow(event);
    Canvas* canvas = event.canvas ? event.canvas : canvasAt(at.x, at.y);
    if (!canvas) return;
    const Point local = toCanvas(*canvas, at);
    call(canvas->handler(CanvasInput::Wheel), Event{local.x, local.y, event.delta, 0});
}

}  // namespace canvas
