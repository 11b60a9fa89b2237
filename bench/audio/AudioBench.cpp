// The cost of sound: mixing blocks of many resampled voices as a device callback would, decoding
// the longest sound file, and the audio share of a headless frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kDeviceRate = 48000;  // Hz
constexpr std::size_t kBlockFrames = 1024;

std::shared_ptr<const engine::AudioClip> Tone(int sampleRate, std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = (i % 50 < 25) ? 0.1f : -0.1f;
    return engine::AudioClip::FromSamples("tone", sampleRate, 1, std::move(samples)).clip;
}

// One device block of N looping 22050 Hz voices resampled to 48 kHz; "realtime" is how many times
// faster than the block plays the mixing runs.
void BM_MixBlock(benchmark::State& state) {
    engine::Mixer mixer(kDeviceRate);
    const auto clip = Tone(22050, 22050);
    for (int i = 0; i < state.range(0); ++i) mixer.Start(clip, {0.5f, 1.0f + 0.01f * static_cast<float>(i), true});
    std::vector<float> block(kBlockFrames * engine::Mixer::kOutputChannels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixer.Mix(block));
        benchmark::ClobberMemory();
    }
    const double blockSeconds = static_cast<double>(kBlockFrames) / kDeviceRate;
    state.counters["realtime"] = benchmark::Counter(blockSeconds * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kBlockFrames) * state.range(0));
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32);

void BM_DecodeMusicLoop(benchmark::State& state) {
    std::ifstream in(std::string(KUROKUMO_SOURCE_DIR) + "/content/sounds/music_loop.wav", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        auto loaded = engine::DecodeWav(bytes, "music_loop.wav");
        if (!loaded) state.SkipWithError(loaded.error.c_str());
        benchmark::DoNotOptimize(loaded.clip);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}
BENCHMARK(BM_DecodeMusicLoop);

// A 60 Hz headless frame of an otherwise empty scene with N sources playing.
void BM_HeadlessFrameWithSources(benchmark::State& state) {
    engine::Engine engine;
    engine.Service<engine::AudioSystem>();
    const auto clip = Tone(22050, 22050);
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = engine.scene().CreateObject("speaker").AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.Play();
    }
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_HeadlessFrameWithSources)->Arg(0)->Arg(16);

}  // namespace
