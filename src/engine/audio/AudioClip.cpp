/*
 * Builds immutable clips and reads them from disk. Load takes the whole file into memory and hands
 * it to the WAV decoder, which finishes in FromSamples, so loaded and generated sounds pass the
 * same checks before the private constructor runs.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/WavCodec.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

AudioClipLoad AudioClip::FromSamples(std::string name, int sampleRate, int channels, std::vector<float> samples) {
    // Reads `name` by reference, so it may be called only before the name is moved out below.
    const auto fail = [&](const std::string& why) { return AudioClipLoad{nullptr, "sound '" + name + "': " + why}; };
    if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels (1 or 2 supported)");
    if (sampleRate <= 0) return fail("sample rate " + std::to_string(sampleRate) + " Hz");
    // An empty clip would never end when looped.
    if (samples.empty()) return fail("no samples");
    // Keeps frameCount() exact: 5 stereo samples would count as 2 frames and leave one over.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) return fail("samples do not fill whole frames");
    // make_shared cannot reach the private constructor.
    return {std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(samples))),
            {}};
}

AudioClipLoad AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {nullptr, "sound '" + file.string() + "': cannot open the file"};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {nullptr, "sound '" + file.string() + "': read error"};
    return DecodeWav(bytes, file.string());
}

}  // namespace engine
