// The click sound as the game gets it: the copy beside the game binary, loaded by
// the audio mixer on a dummy output device.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kClickFile = BILJART_CLICK_SOUND_FILE;

class ClickSound : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No sound card needed, and nothing audible while the tests run.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        opened_ = true;
    }
    static void TearDownTestSuite() {
        if (opened_) Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    static inline bool opened_ = false;
};

TEST_F(ClickSound, MixerLoadsAShortAudibleClip) {
    ASSERT_TRUE(opened_);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(kClickFile, "rb"), 1);
    ASSERT_NE(chunk, nullptr) << kClickFile << ": " << Mix_GetError();

    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
    ASSERT_EQ(format, AUDIO_S16SYS);
    const double seconds = static_cast<double>(chunk->alen) / (freq * channels * 2);
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, 0.2);

    int peak = 0;
    for (Uint32 i = 0; i + 1 < chunk->alen; i += 2) {
        std::int16_t s;
        std::memcpy(&s, chunk->abuf + i, sizeof s);
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 16000) << "too quiet";

    // Plays overlap: a second play while the first runs takes another channel.
    const int first = Mix_PlayChannel(-1, chunk, 0);
    const int second = Mix_PlayChannel(-1, chunk, 0);
    EXPECT_GE(first, 0) << Mix_GetError();
    EXPECT_GE(second, 0) << Mix_GetError();
    EXPECT_NE(first, second);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
}

TEST_F(ClickSound, FileIsA16BitClickThatStartsHardAndDiesAway) {
    SDL_AudioSpec wavFormat{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV(kClickFile, &wavFormat, &buf, &len), nullptr) << SDL_GetError();
    EXPECT_EQ(wavFormat.freq, 44100);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    EXPECT_TRUE(wavFormat.channels == 1 || wavFormat.channels == 2);

    const std::size_t frames = len / (2u * wavFormat.channels);
    ASSERT_GT(frames, 0u);
    auto sample = [&](std::size_t frame) {
        std::int16_t s;
        std::memcpy(&s, buf + frame * 2u * wavFormat.channels, sizeof s);
        return std::abs(static_cast<int>(s));
    };
    int peak = 0;
    std::size_t peakAt = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        if (sample(f) > peak) peak = sample(f), peakAt = f;
    }
    EXPECT_GT(peak, 0.75 * 32767) << "peak should be near full scale";
    EXPECT_LT(peak, 32767) << "peak should stay below full scale (no clipping)";
    EXPECT_LT(peakAt, 44100u * 5 / 1000) << "the attack should come within 5 ms";

    // The second half holds much less energy than the first: a decaying click.
    double early = 0, late = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        const double s = sample(f);
        (f < frames / 2 ? early : late) += s * s;
    }
    EXPECT_LT(late, early / 20);
    EXPECT_LT(sample(frames - 1), 300) << "should end at silence, not with a step";
    SDL_FreeWAV(buf);
}

}  // namespace
