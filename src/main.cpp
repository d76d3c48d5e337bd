// The game: one window, its event loop, and a clear stop when the click sound cannot start.
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "biljart_scherm.h"
#include "canvas/toolkit.h"
#include "mixer_click.h"  // the click through the sound card

namespace {

bool displayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int main() {
    try {
        BiljartScherm scherm(std::make_shared<canvas::SteadyClock>(),
                             [] { return openMixerClick(); });
        canvas::SdlBackend scherm_op_display(scherm);
        scherm.run();
    } catch (const SoundStartError& e) {
        std::cerr << "biljart: " << e.what() << '\n';
        if (displayAvailable()) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "biljart", e.what(), nullptr);
        }
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "biljart: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
