#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "mixer_click.h"
#include "rekenen.h"

namespace {

namespace fs = std::filesystem;

// A tiny valid click: 10 ms of a decaying 3 kHz tone, 16-bit mono PCM.
void writeWav(const fs::path& file) {
    constexpr int kRate = 44100;
    constexpr int kFrames = kRate / 100;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + kFrames * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(kFrames * 2);
    for (int i = 0; i < kFrames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
            20000 * (1.0 - double(i) / kFrames) * ((i / 7) % 2 ? 1 : -1))));
}

// Runs each case in its own empty folder, as the game would be started from it.
class ClickStart : public testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("biljart-sound-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    std::string failure() {
        try {
            openMixerClick();
        } catch (const SoundStartError& e) {
            return e.what();
        }
        return "";
    }
    fs::path old_, dir_;
};

TEST_F(ClickStart, MissingFileNamesTheFileAndTheFolder) {
    const std::string message = failure();
    EXPECT_NE(message.find("\"ballhit7.wav\""), std::string::npos) << message;
    EXPECT_NE(message.find(dir_.string()), std::string::npos) << message;
    EXPECT_NE(message.find("not found"), std::string::npos) << message;
}

TEST_F(ClickStart, FilesThatAreNoSound) {
    for (const char* content : {"", "this is not a sound"}) {
        std::ofstream(dir_ / "ballhit7.wav") << content;
        const std::string message = failure();
        EXPECT_NE(message.find("not a readable WAV"), std::string::npos) << message;
    }
}

TEST_F(ClickStart, NoAudioOutput) {
    writeWav(dir_ / "ballhit7.wav");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string message = failure();
    EXPECT_NE(message.find("no audio output"), std::string::npos) << message;
}

TEST_F(ClickStart, ValidFileOpensAndPlays) {
    writeWav(dir_ / "ballhit7.wav");
    auto sound = openMixerClick();
    ASSERT_NE(sound, nullptr);
    sound->setVolume(0.5);
    sound->play();
    sound->play();  // overlapping plays need no wait
    Rekenen rek({208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, sound);
    EXPECT_TRUE(rek.klikken().empty());  // a sounding object records nothing
}

}  // namespace
