#pragma once
// Sums the playing voices into interleaved stereo float output, resampling each clip to the
// output rate. Not thread-safe by itself: the backend's lock guards it (see AudioBackend).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one playing of a clip; it goes stale when the voice ends or its slot is reused.
struct VoiceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no voice
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

struct VoiceSettings {
    float volume = 1.0f;  // linear gain, 0..1
    float pitch = 1.0f;   // playback speed factor, 0 holds
    bool loop = false;
};

class Mixer {
public:
    static constexpr int kOutputChannels = 2;

    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const { return outputRate_; }  // Hz
    void SetOutputRate(int rate) { outputRate_ = rate; }

    VoiceHandle Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceHandle voice);
    void Apply(VoiceHandle voice, const VoiceSettings& settings);
    bool IsPlaying(VoiceHandle voice) const;
    double Position(VoiceHandle voice) const;  // s into the clip; 0 once it stopped
    int playingCount() const;

    // While paused every voice holds its place and the output is silent.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void SetMasterVolume(float volume);  // 0..1
    float masterVolume() const { return masterVolume_; }

    // Overwrites `output` (frames × 2 samples) with the next stretch of sound; returns its peak.
    float Mix(std::span<float> output);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // released on the game thread only
        VoiceSettings settings;
        double position = 0.0;  // clip frames
        std::uint32_t generation = 0;
        bool playing = false;
    };
    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    void MixVoice(Voice& voice, std::span<float> output) const;

    std::vector<Voice> voices_;
    int outputRate_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
