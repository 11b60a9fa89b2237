#pragma once
// Mixes each frame's worth of sound on the game thread and throws it away, so voices advance with
// the game's real (unscaled) frame time in headless runs and tests can see what plays.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 22050;  // Hz; the rate of the game's own sounds

    explicit NullAudioBackend(std::string description = "no audio output") : description_(std::move(description)) {}

    void lock() override {}
    void unlock() override {}
    bool audible() const override { return false; }
    std::string description() const override { return description_; }
    float outputPeak() const override { return peak_; }
    void FrameEnded(Mixer& mixer, double realSeconds) override;

private:
    std::string description_;
    std::vector<float> block_;
    double pendingFrames_ = 0.0;  // fraction of an output frame carried to the next game frame
    float peak_ = 0.0f;
};

}  // namespace engine
