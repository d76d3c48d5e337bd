#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas/window.h"

namespace canvas_test {

// The game's layout: an aim panel 766 x 80 on top of a table view 766 x 421, a
// manual clock and no backend, and a log that handlers write into.
struct GameLayout {
    std::shared_ptr<canvas::ManualClock> clock = std::make_shared<canvas::ManualClock>();
    canvas::Window window{{"test", 766, 501}, clock};
    canvas::Canvas& panel = window.addCanvas(0, 0, 766, 80, canvas::Colour::blue());
    canvas::Canvas& table = window.addCanvas(0, 80, 766, 421, canvas::Colour::blue());
    std::vector<std::string> log;

    // A handler that logs "<name> x,y" (or "<name> delta" for the wheel).
    canvas::Handler logger(std::string name) {
        return [this, name](const canvas::Event& e) {
            log.push_back(e.delta != 0 ? name + " " + std::to_string(e.delta)
                                       : name + " " + std::to_string(static_cast<int>(e.x)) + "," +
                                             std::to_string(static_cast<int>(e.y)));
        };
    }
};

}  // namespace canvas_test
