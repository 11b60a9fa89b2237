#pragma once
// Building blocks for synthesised sounds: oscillators, noise, plucked strings, envelopes and
// filters over mono float signals at one sample rate.
#include <functional>
#include <vector>

#include "engine/core/Random.h"

namespace soundgen {

inline constexpr int kSampleRate = 22050;  // Hz, the rate of every game sound

using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square };

std::size_t Samples(double seconds);
Signal Silence(double seconds);
// A tone whose frequency glides exponentially from `startHz` to `endHz` over its length.
Signal Tone(Wave wave, double seconds, double startHz, double endHz);
Signal Noise(double seconds, engine::Random& random);
// A plucked string (Karplus-Strong); `damping` < 1 sets how fast it dies away.
Signal Pluck(double seconds, double hz, float damping, engine::Random& random);

// Linear rise over `attack` s, then an exponential fall to 1/e every `decay` s.
void Envelope(Signal& signal, double attack, double decay);
// A swell that peaks at `peakAt` (0..1 of the length) and is silent at both ends.
void Swell(Signal& signal, double peakAt);
// One-pole filters; the cutoff glides from the first to the second value.
void LowPass(Signal& signal, double startHz, double endHz);
void HighPass(Signal& signal, double hz);
// Multiplies by 1 − depth + depth × (0.5 + 0.5 sin(2π hz t)).
void Tremolo(Signal& signal, double hz, float depth);

// Adds `part` × `gain` at `atSeconds`; grows `into` as needed, or wraps round when `wrap` is set.
void Add(Signal& into, const Signal& part, double atSeconds, float gain, bool wrap = false);
void Normalize(Signal& signal, float peak);
// Fades the last `seconds` to silence, so the sound does not end on a click.
void FadeOut(Signal& signal, double seconds);

}  // namespace soundgen
