#pragma once

#include <cstdint>

namespace canvas {

using Millis = std::int64_t;  // ms

// Where the event loop reads the time; tests swap in a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

// Monotonic wall time since the clock was made.
class SteadyClock : public Clock {
public:
    SteadyClock();
    Millis now() const override;

private:
    std::int64_t startNanos_;
};

// Time that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(Millis start = 0) : now_(start) {}
    Millis now() const override { return now_; }
    void advance(Millis ms) { now_ += ms; }
    void set(Millis ms) { now_ = ms; }

private:
    Millis now_;
};

}  // namespace canvas
