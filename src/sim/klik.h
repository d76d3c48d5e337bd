#pragma once

#include <vector>

// The click that a ball contact makes. The simulation only sets a volume and plays;
// the game plays it through the audio device, everything else records or ignores it.
class ClickSound {
public:
    virtual ~ClickSound() = default;
    virtual void setVolume(double volume) = 0;  // 0.0 (silent) to 1.0 (full)
    virtual void play() = 0;
};

// Remembers the volume of every play, in order: what a sounding run would have played.
class RecordingClickSound final : public ClickSound {
public:
    void setVolume(double volume) override { volume_ = volume; }
    void play() override { plays.push_back(volume_); }

    std::vector<double> plays;

private:
    double volume_ = 1.0;
};

// Plays nothing and keeps nothing: for trial copies whose sound is never wanted.
class SilentClickSound final : public ClickSound {
public:
    void setVolume(double) override {}
    void play() override {}
};
