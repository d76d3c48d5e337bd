#include "mixer_click.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kFrequency = 44100;  // Hz
constexpr int kChunkSize = 512;    // sample frames: short, so a click starts promptly
constexpr int kChannels = 16;      // overlapping plays before the oldest is cut

class MixerClick final : public ClickSound {
public:
    explicit MixerClick(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerClick() override {
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerClick(const MixerClick&) = delete;
    MixerClick& operator=(const MixerClick&) = delete;

    void setVolume(double volume) override {
        Mix_VolumeChunk(chunk_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
    // A free channel each time, so a play never cuts the one before it.
    void play() override { Mix_PlayChannel(-1, chunk_, 0); }

private:
    Mix_Chunk* chunk_;
};

std::string workingDirectory() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("(unknown folder)") : cwd.string();
}

[[noreturn]] void fail(const std::string& file, const std::string& reason) {
    throw SoundStartError("cannot start the click sound \"" + file + "\" in " + workingDirectory() +
                          ": " + reason);
}

}  // namespace

std::shared_ptr<ClickSound> openMixerClick(const std::string& file) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fail(file, std::string("no audio output (") + SDL_GetError() + ")");
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        const std::string reason = std::string("no audio output (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fail(file, reason);
    }
    Mix_AllocateChannels(kChannels);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(file, ec);
        const std::string reason =
            exists ? std::string("not a readable WAV sound (") + Mix_GetError() + ")"
                   : std::string("file not found");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fail(file, reason);
    }
    return std::make_shared<MixerClick>(chunk);
}
