#pragma once

#include <cstdlib>

namespace canvas_test {

// Rendering and window tests run with no display: SDL's off-screen video driver
// must be chosen before SDL starts its video subsystem.
inline const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return true;
}();

}  // namespace canvas_test
