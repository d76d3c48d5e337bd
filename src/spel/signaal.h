#pragma once

#include <functional>
#include <vector>

// A list of listeners, called in the order they subscribed. Listeners may be added while it is
// called; they hear the next call.
namespace spel {

template <class... Args>
class Signaal {
public:
    using Luisteraar = std::function<void(Args...)>;

    void luister(Luisteraar luisteraar) { luisteraars_.push_back(std::move(luisteraar)); }

    void meld(Args... args) const {
        // By index: a listener may subscribe another, which must not invalidate the walk.
        for (std::size_t i = 0, n = luisteraars_.size(); i < n; ++i) luisteraars_[i](args...);
    }

private:
    std::vector<Luisteraar> luisteraars_;
};

}  // namespace spel
