// The game: the model, the training session over it, one window over both with its parts, its
// event loop, and a clear stop when the click sound cannot start.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "biljart_scherm.h"
#include "canvas/toolkit.h"
#include "geschiedenis.h"
#include "instellingen_bewaarder.h"
#include "mixer_click.h"  // the click through the sound card
#include "oefeningen.h"
#include "opnemer.h"
#include "sessie.h"
#include "spel.h"
#include "taal.h"
#include "training.h"

namespace {

bool displayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Where there is no display (a plain SSH session) SDL falls back to a video driver that shows
// nothing, and the game would run unseen until killed. Unless SDL_VIDEODRIVER chose that driver
// on purpose, stop as for a missing sound. The drivers SDL tries first may complain on standard
// error about a display that is not there (libwayland without XDG_RUNTIME_DIR): that noise is
// held back while SDL looks, so that the one line below is all that is said.
void checkDisplayFound() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return;
    const int err = ::dup(STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (err >= 0 && quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (err >= 0 && quiet >= 0) ::dup2(err, STDERR_FILENO);
    if (quiet >= 0) ::close(quiet);
    if (err >= 0) ::close(err);
    if (!started) return;  // the window's own start says why
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy") {
        throw std::runtime_error(
            "no display found: start the game on the desktop, or over SSH with X forwarding "
            "(ssh -X); SDL_VIDEODRIVER=" +
            driver + " runs it unseen on purpose");
    }
}

// The history is kept unless --no-history is given or BILJART_HISTORY is 0.
bool metGeschiedenis(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--no-history") return false;
    }
    const char* env = std::getenv("BILJART_HISTORY");
    return !(env && std::string_view(env) == "0");
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything says a word, and before the search's threads start.
    taal::begin({BILJART_LOCALE_INSTALLED, BILJART_LOCALE_BUILT});
    try {
        // The model opens the sound first: without it nothing else starts.
        spel::Spel spel(biljart::kStartPositie, openMixerClick());
        training::Sessie sessie(spel);
        geschiedenis::Opnemer opnemer(spel, sessie);
        BiljartScherm scherm(std::make_shared<canvas::SteadyClock>(), spel);
        voegTrainingToe(scherm, sessie, opnemer);
        checkDisplayFound();
        // The drills lie beside the click sound, in the folder the game is started in.
        laadOefeningen(sessie, training::kBestand, std::cerr);
        // In the player's data folder, never the working directory (the package's launcher
        // starts the game in a read-only one).
        if (metGeschiedenis(argc, argv)) {
            opnemer.open(geschiedenis::standaardPad(), std::cerr);
        }
        // The table, the level and the realistic stroke as the player left them, put on the
        // model once every part listens.
        geschiedenis::InstellingenBewaarder instellingen(
            spel, sessie, geschiedenis::instellingenPad(), std::cerr);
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
