#include "canvas/clock.h"

#include <chrono>

namespace canvas {
namespace {
std::int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SteadyClock::SteadyClock() : startNanos_(steadyNanos()) {}

Millis SteadyClock::now() const { return (steadyNanos() - startNanos_) / 1'000'000; }

}  // namespace canvas
