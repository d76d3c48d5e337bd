#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "canvas/clock.h"

namespace canvas {

using TimerId = std::uint64_t;  // positive, never reused

// One-shot timers ordered by due time, ties in the order they were started.
// A timer is taken off the queue before it runs, so callbacks may start or
// cancel timers, and run due timers themselves (nested).
class TimerQueue {
public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {}

    TimerId after(Millis ms, std::function<void()> callback);
    void cancel(TimerId id);  // a timer that ran or was cancelled: nothing happens

    std::size_t pending() const { return timers_.size(); }
    std::optional<Millis> nextDue() const;

    // Takes the earliest timer that is due now off the queue; empty when none is due.
    std::function<void()> takeDue();
    // Runs every timer that is due, also those that become due while they run.
    void runDue();

private:
    using Key = std::pair<Millis, TimerId>;  // due time, then start order
    const Clock& clock_;
    TimerId lastId_ = 0;
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, Millis> dueById_;
};

}  // namespace canvas
