// Feeds arbitrary bytes to the WAV decoder. It either names the file in its one error line or
// gives a playable clip, which survives being written and read again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/WavCodec.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AudioClipLoad loaded = engine::DecodeWav(std::span(data, size), "fuzz.wav");
    if (!loaded) {
        Require(loaded.error.starts_with("sound 'fuzz.wav': "));
        return 0;
    }
    const engine::AudioClip& clip = *loaded.clip;
    Require(clip.frameCount() > 0);
    for (float sample : clip.samples()) Require(std::abs(sample) <= 1.0f);

    const auto rewritten = engine::EncodeWav(clip.samples(), {clip.channels(), clip.sampleRate(), 16});
    const engine::AudioClipLoad reread = engine::DecodeWav(rewritten, "fuzz.wav");
    Require(reread && reread.clip->frameCount() == clip.frameCount() && reread.clip->channels() == clip.channels() &&
            reread.clip->sampleRate() == clip.sampleRate());
    return 0;
}
