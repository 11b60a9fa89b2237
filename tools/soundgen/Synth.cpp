/*
 * Builds sounds as plain arrays of float samples. Generators such as Tone, Noise and Pluck return
 * a new signal, the shaping functions then change one in place, and Add mixes one into another.
 * Lengths in seconds become sample counts through Samples, so parts made for the same duration
 * match exactly. Nothing is kept between calls; randomness comes only from the generator passed
 * in, so the order of the calls that draw from it affects the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Equal steps of progress multiply the pitch equally: 100 to 400 Hz passes 200 at the halfway
// point. Both ends must be nonzero and of the same sign.
double Glide(double start, double end, double progress) { return start * std::pow(end / start, progress); }

float WaveAt(Wave wave, double phase) {  // phase in [0, 1)
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
    }
    return 0.0f;
}

}  // namespace

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

Signal Tone(Wave wave, double seconds, double startHz, double endHz) {
    Signal signal(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = WaveAt(wave, phase);
        // Adding up phase step by step keeps the wave continuous while the frequency changes;
        // computing it from time and the current frequency would bend the glide.
        phase += Glide(startHz, endHz, static_cast<double>(i) / signal.size()) / kSampleRate;
        phase -= std::floor(phase);
    }
    return signal;
}

Signal Noise(double seconds, engine::Random& random) {
    Signal signal(Samples(seconds));
    for (float& sample : signal) sample = random.Range(-1.0f, 1.0f);
    return signal;
}

Signal Pluck(double seconds, double hz, float damping, engine::Random& random) {
    // The period is a whole number of samples, so pitch is rounded: 440 Hz gives 50.1, hence 50.
    // At least 2 leaves a neighbour to average with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / hz)));
    Signal ring = Noise(static_cast<double>(period) / kSampleRate, random);
    Signal signal(Samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const std::size_t at = i % period;
        signal[i] = ring[at];
        // Averaging neighbours on each pass dulls the high frequencies first, while `damping`
        // shrinks the whole ring.
        ring[at] = damping * 0.5f * (ring[at] + ring[(at + 1) % period]);
    }
    return signal;
}

void Envelope(Signal& signal, double attack, double decay) {
    // At least one sample of attack avoids dividing by zero; the first sample is still silent.
    const double attackSamples = std::max(1.0, attack * kSampleRate);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i);
        const double gain = t < attackSamples ? t / attackSamples
                                              : std::exp(-(t - attackSamples) / (decay * kSampleRate));
        signal[i] *= static_cast<float>(gain);
    }
}

void Swell(Signal& signal, double peakAt) {
    const double peak = std::clamp(peakAt, 0.01, 0.99) * static_cast<double>(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i);
        const double x = t < peak ? t / peak : (static_cast<double>(signal.size()) - t) / (signal.size() - peak);
        signal[i] *= static_cast<float>(std::sin(0.5 * std::numbers::pi * x) * std::sin(0.5 * std::numbers::pi * x));
    }
}

void LowPass(Signal& signal, double startHz, double endHz) {
    float state = 0.0f;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hz = Glide(startHz, endHz, static_cast<double>(i) / signal.size());
        // For a positive cutoff this stays between 0 and 1, so the state never overshoots its
        // input. At 1000 Hz it is about 0.25.
        const float alpha = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kSampleRate));
        state += alpha * (signal[i] - state);
        signal[i] = state;
    }
}

void HighPass(Signal& signal, double hz) {
    Signal low = signal;
    LowPass(low, hz, hz);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= low[i];
}

void Tremolo(Signal& signal, double hz, float depth) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double wobble = 0.5 + 0.5 * std::sin(kTwoPi * hz * static_cast<double>(i) / kSampleRate);
        signal[i] *= 1.0f - depth + depth * static_cast<float>(wobble);
    }
}

void Add(Signal& into, const Signal& part, double atSeconds, float gain, bool wrap) {
    const std::size_t start = Samples(atSeconds);
    if (!wrap && into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    // With `wrap`, a 20-sample part starting at 90 of 100 puts its last 10 samples at the
    // beginning. Overlaps sum without clipping.
    for (std::size_t i = 0; i < part.size(); ++i) into[(start + i) % into.size()] += gain * part[i];
}

void Normalize(Signal& signal, float peak) {
    float loudest = 0.0f;
    for (float sample : signal) loudest = std::max(loudest, std::abs(sample));
    // An empty or silent signal has no peak to scale by.
    if (loudest == 0.0f) return;
    for (float& sample : signal) sample *= peak / loudest;
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t length = std::min(Samples(seconds), signal.size());
    const std::size_t start = signal.size() - length;
    // The factor reaches exactly zero on the last sample.
    for (std::size_t i = 0; i < length; ++i)
        signal[start + i] *= static_cast<float>(length - 1 - i) / static_cast<float>(length);
}

}  // namespace soundgen
