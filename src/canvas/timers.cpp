#include "canvas/timers.h"

#include <algorithm>

namespace canvas {

TimerId TimerQueue::after(Millis ms, std::function<void()> callback) {
    const TimerId id = ++lastId_;
    const Millis due = clock_.now() + std::max<Millis>(ms, 0);
    if (!callback) callback = [] {};  // an empty one would read as "nothing due"
    timers_.emplace(Key{due, id}, std::move(callback));
    dueById_.emplace(id, due);
    return id;
}

void TimerQueue::cancel(TimerId id) {
    const auto it = dueById_.find(id);
    if (it == dueById_.end()) return;
    timers_.erase(Key{it->second, id});
    dueById_.erase(it);
}

std::optional<Millis> TimerQueue::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

std::function<void()> TimerQueue::takeDue() {
    if (timers_.empty() || timers_.begin()->first.first > clock_.now()) return {};
    auto node = timers_.extract(timers_.begin());
    dueById_.erase(node.key().second);
    return std::move(node.mapped());
}

void TimerQueue::runDue() {
    while (auto callback = takeDue()) callback();
}

}  // namespace canvas
