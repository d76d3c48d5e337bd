#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/backend.h"
#include "canvas/canvas.h"
#include "canvas/clock.h"
#include "canvas/input.h"
#include "canvas/timers.h"

namespace canvas {

struct WindowConfig {
    std::string title;
    int width = 766;   // px
    int height = 501;  // px
};

// A top-level window of fixed size holding canvases at fixed offsets, the pointer
// dispatch between them, one-shot timers and the event loop. Everything runs on
// one thread; handlers and timers may run nested inside refresh() calls of others.
class Window {
public:
    explicit Window(WindowConfig config,
                    std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>());
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool resizable() const { return false; }

    // --- zoom -----------------------------------------------------------------
    // The window is shown `zoom` times its size with the scene scaled; every coordinate stays
    // as it is (the backend maps the pointer back). Only the program changes it: a person
    // cannot resize the window by dragging.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // Whether the window at that zoom fits in the screen's usable area; true when the backend
    // does not know the screen (or there is none).
    bool fitsOnScreen(double zoom) const;

    // --- canvases -------------------------------------------------------------
    struct Placement {
        Canvas* canvas;
        int x;  // offset of the canvas's origin in the window, px
        int y;
        bool shown = true;
        bool takesPointer = true;
    };
    // The canvas lives as long as the window. A canvas placed later lies on top where two
    // overlap, which makes a small one an overlay.
    Canvas& addCanvas(int x, int y, int width, int height, Colour background);
    const std::vector<Placement>& canvases() const { return placements_; }
    // nullptr outside every shown canvas.
    Canvas* canvasAt(double windowX, double windowY) const;
    Placement placementOf(const Canvas& canvas) const;
    // A hidden canvas is not drawn and the pointer passes through it.
    void setShown(const Canvas& canvas, bool shown);
    bool shown(const Canvas& canvas) const { return placementOf(canvas).shown; }
    // A canvas that takes no pointer is drawn but lets presses, motion and the wheel through to
    // the canvases under it: a label laid over another canvas. Events addressed to it directly
    // still reach it.
    void setTakesPointer(const Canvas& canvas, bool takes);
    bool takesPointer(const Canvas& canvas) const { return placementOf(canvas).takesPointer; }

    // --- timers ---------------------------------------------------------------
    TimerId after(Millis ms, std::function<void()> callback) {
        return timers_.after(ms, std::move(callback));
    }
    void cancel(TimerId id) { timers_.cancel(id); }
    std::size_t pendingTimers() const { return timers_.pending(); }
    // Manual clock only (throws std::logic_error otherwise): moves time on by `ms`,
    // stopping at each timer's due time to run it, also timers started meanwhile.
    void advance(Millis ms);
    const Clock& clock() const { return *clock_; }

    // --- input ----------------------------------------------------------------
    // Queues input for the next refresh() or run() to handle.
    void post(InputEvent event) { pending_.push_back(event); }
    std::size_t pendingInput() const { return pending_.size(); }
    // Handles one event now. A press grabs the topmost item under the pointer in
    // the canvas under it; motion and release then go to that item, in that
    // canvas's coordinates, until every button is up.
    void dispatch(const InputEvent& event);
    void dispatchPress(Canvas& canvas, Button button, double x, double y) {
        dispatch(InputEvent::press(button, x, y, &canvas));
    }
    void dispatchMotion(Canvas& canvas, double x, double y) {
        dispatch(InputEvent::motion(x, y, &canvas));
    }
    void dispatchRelease(Canvas& canvas, Button button, double x, double y) {
        dispatch(InputEvent::release(button, x, y, &canvas));
    }
    void dispatchWheel(Canvas& canvas, int delta, double x = 0, double y = 0) {
        dispatch(InputEvent::wheel(delta, x, y, &canvas));
    }
    void dispatchKey(std::string key, bool shift = false, bool ctrl = false) {
        dispatch(InputEvent::keyPress(std::move(key), shift, ctrl));
    }
    Handle grabbedItem() const { return grab_.item; }  // 0 when no item holds the pointer
    // Hands the press in progress to `item` of the canvas that took it: the press's motion and
    // release go to that item from now on. Nothing while no button is held.
    void passGrab(Handle item);
    bool anyButtonHeld() const { return heldButtons_ != 0; }

    // While a catcher is set, every press of any button anywhere in the window goes to it, with
    // the window point pressed, and to nothing else, and that press's motion and release go
    // nowhere: a click closes an overlay (or picks a line of it) without acting on what lies
    // under it. An empty catcher ends the catching.
    using PressCatcher = std::function<void(double windowX, double windowY)>;
    void setPressCatcher(PressCatcher catcher) { pressCatcher_ = std::move(catcher); }

    // Runs after every input event and every timer that the window handles, nested ones too:
    // the place for work that follows whatever the handlers changed. Empty: nothing runs.
    void setAfterHandling(std::function<void()> hook) { afterHandling_ = std::move(hook); }

    // --- keys -----------------------------------------------------------------
    // Binding replaces the key's handler; an empty handler unbinds it. A key goes to its own
    // handler, else to the one bound to kAnyKey, else nowhere; Shift and Ctrl come with it.
    void bindKey(const std::string& key, KeyHandler handler);

    // --- loop -----------------------------------------------------------------
    // Draws, then handles every pending input event and every due timer.
    void refresh();
    // Runs every due timer, each followed by the after-handling hook.
    void runDueTimers();
    // Handles input and timers until the window is closed.
    void run();
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

    // The backend must outlive its attachment; nullptr detaches.
    void setBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }

private:
    struct Grab {
        Canvas* canvas = nullptr;
        Handle item = 0;
    };
    struct Point {
        double x;
        double y;
    };

    void processPending();
    void waitForWork();
    Point toWindow(const InputEvent& event) const;
    Point toCanvas(const Canvas& canvas, Point window) const;
    void press(const InputEvent& event);
    void motion(const InputEvent& event);
    void release(const InputEvent& event);
    void wheel(const InputEvent& event);
    void key(const InputEvent& event);
    // Hover: motion with no button held goes to the canvas under the pointer; the canvas it
    // leaves hears of it.
    void hover(const InputEvent& event);
    void leaveHovered();
    void afterHandling();
    Placement& placementFor(const Canvas& canvas);

    std::string title_;
    int width_;
    int height_;
    std::shared_ptr<Clock> clock_;
    TimerQueue timers_;
    std::vector<std::unique_ptr<Canvas>> owned_;
    std::vector<Placement> placements_;
    std::deque<InputEvent> pending_;
    Grab grab_;
    unsigned heldButtons_ = 0;   // bit per Button
    Canvas* hovered_ = nullptr;  // the canvas under the pointer while no button is held
    std::map<std::string, KeyHandler> keys_;
    PressCatcher pressCatcher_;
    std::function<void()> afterHandling_;
    double zoom_ = 1;
    Backend* backend_ = nullptr;
    bool closed_ = false;
};

}  // namespace canvas
