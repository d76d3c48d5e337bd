#include "canvas/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace canvas {

Window::Window(WindowConfig config, std::shared_ptr<Clock> clock)
    : title_(std::move(config.title)),
      width_(config.width),
      height_(config.height),
      clock_(std::move(clock)),
      timers_(*clock_) {
    if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("window size must be positive");
}

Canvas& Window::addCanvas(int x, int y, int width, int height, Colour background) {
    owned_.push_back(std::make_unique<Canvas>(width, height, background));
    placements_.push_back({owned_.back().get(), x, y});
    return *owned_.back();
}

Canvas* Window::canvasAt(double windowX, double windowY) const {
    // The last placed canvas lies on top where canvases overlap.
    for (auto it = placements_.rbegin(); it != placements_.rend(); ++it) {
        if (!it->shown || !it->takesPointer) continue;
        if (windowX >= it->x && windowX < it->x + it->canvas->width() && windowY >= it->y &&
            windowY < it->y + it->canvas->height()) {
            return it->canvas;
        }
    }
    return nullptr;
}

Window::Placement Window::placementOf(const Canvas& canvas) const {
    for (const Placement& p : placements_) {
        if (p.canvas == &canvas) return p;
    }
    throw std::invalid_argument("canvas does not belong to this window");
}

Window::Placement& Window::placementFor(const Canvas& canvas) {
    for (Placement& p : placements_) {
        if (p.canvas == &canvas) return p;
    }
    throw std::invalid_argument("canvas does not belong to this window");
}

void Window::setShown(const Canvas& canvas, bool shown) { placementFor(canvas).shown = shown; }

void Window::setTakesPointer(const Canvas& canvas, bool takes) {
    placementFor(canvas).takesPointer = takes;
}

void Window::setZoom(double zoom) {
    if (!(zoom > 0) || !std::isfinite(zoom)) throw std::invalid_argument("zoom must be positive");
    zoom_ = zoom;
}

bool Window::fitsOnScreen(double zoom) const {
    const auto area = backend_ ? backend_->usableArea() : std::nullopt;
    if (!area) return true;
    return width_ * zoom <= area->width && height_ * zoom <= area->height;
}

void Window::afterHandling() {
    if (afterHandling_) {
        const auto hook = afterHandling_;  // a copy: the hook may replace itself
        hook();
    }
}

void Window::runDueTimers() {
    while (auto callback = timers_.takeDue()) {
        callback();
        afterHandling();
    }
}

void Window::advance(Millis ms) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (!manual) throw std::logic_error("advance() needs a window built with a ManualClock");
    const Millis end = manual->now() + ms;
    runDueTimers();
    while (auto due = timers_.nextDue()) {
        if (*due > end) break;
        manual->set(std::max(*due, manual->now()));
        runDueTimers();
    }
    manual->set(end);
}

void Window::refresh() {
    if (backend_) backend_->draw(*this);
    processPending();
}

void Window::processPending() {
    if (backend_) backend_->poll(*this);
    for (;;) {
        // Each event and timer leaves its queue before it runs, so a nested
        // refresh() inside it goes on with the rest.
        if (!pending_.empty()) {
            const InputEvent event = pending_.front();
            pending_.pop_front();
            dispatch(event);
            continue;
        }
        if (auto callback = timers_.takeDue()) {
            callback();
            afterHandling();
            continue;
        }
        if (backend_) {
            backend_->poll(*this);  // input that arrived while handlers ran
            if (!pending_.empty()) continue;
        }
        return;
    }
}

void Window::run() {
    while (!closed_) {
        processPending();
        if (closed_) break;
        if (backend_) backend_->draw(*this);
        if (!backend_ && timers_.pending() == 0) break;  // nothing could ever happen again
        waitForWork();
    }
}

void Window::waitForWork() {
    const auto due = timers_.nextDue();
    const Millis timeout = due ? std::max<Millis>(*due - clock_->now(), 0) : -1;
    if (backend_) {
        backend_->wait(*this, timeout);
    } else if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) {
        manual->advance(timeout);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
    }
}

}  // namespace canvas
