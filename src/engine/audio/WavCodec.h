#pragma once
// RIFF WAVE files with PCM samples: 8-bit unsigned or 16-bit signed, mono or stereo, any rate.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct PcmFormat {
    int channels = 1;
    int sampleRate = 22050;  // Hz
    int bitsPerSample = 16;  // 8 or 16
};

// `name` (the file's path) heads every error line.
AudioClipLoad DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name);
// Interleaved samples in [-1, 1]; values outside are clipped.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, const PcmFormat& format);

}  // namespace engine
