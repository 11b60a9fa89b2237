#pragma once
// A sound held in memory as float samples in [-1, 1], channels interleaved. Clips are shared
// (std::shared_ptr<const AudioClip>) between the sources that play them and the mixer.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// A clip, or the one line that says why there is none.
struct AudioClipLoad {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

class AudioClip {
public:
    // Fails on an empty sample list, a channel count other than 1 or 2, a rate that is not
    // positive, or samples that do not fill whole frames.
    static AudioClipLoad FromSamples(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // Reads a WAV file (PCM, 8 or 16 bits, mono or stereo).
    static AudioClipLoad Load(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }  // frames per second
    int channels() const { return channels_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double length() const { return static_cast<double>(frameCount()) / sampleRate_; }  // s
    const std::vector<float>& samples() const { return samples_; }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
