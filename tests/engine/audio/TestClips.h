#pragma once
// Small clips whose mixed output is easy to predict.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

inline std::shared_ptr<const AudioClip> MakeClip(std::vector<float> samples, int sampleRate = 100, int channels = 1) {
    AudioClipLoad made = AudioClip::FromSamples("test", sampleRate, channels, std::move(samples));
    return made.clip;
}

// `frames` frames of one value, mono.
inline std::shared_ptr<const AudioClip> ConstantClip(float value, std::size_t frames, int sampleRate = 100) {
    return MakeClip(std::vector<float>(frames, value), sampleRate);
}

// 0, 1, 2, ... scaled by `scale`, mono: the mixed value tells where in the clip the voice is.
inline std::shared_ptr<const AudioClip> RampClip(std::size_t frames, float scale, int sampleRate = 100) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) * scale;
    return MakeClip(std::move(samples), sampleRate);
}

}  // namespace engine::testing
