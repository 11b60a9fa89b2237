#include <algorithm>
#include <array>
#include <cmath>

#include "SoundBook.h"

namespace soundgen {
namespace {

constexpr double kBeat = 0.625;  // s, 96 beats a minute
constexpr int kBeats = 32;       // eight bars of four
constexpr double kLength = kBeat * kBeats;
constexpr float kMusicPeak = 0.6f;

// A frequency rounded to whole cycles over the loop, so a held tone joins up at the seam.
double Seamless(double hz) { return std::round(hz * kLength) / kLength; }

// The "in" scale on D: D, E flat, G, A, B flat, over two octaves.
constexpr std::array<double, 10> kScale{293.66, 311.13, 392.00, 440.00, 466.16,
                                        587.33, 622.25, 783.99, 880.00, 932.33};

Signal Drone() {
    Signal drone = Silence(kLength);
    for (const auto& [hz, gain] : {std::pair{73.42, 0.5f}, std::pair{110.0, 0.3f}, std::pair{146.83, 0.15f}}) {
        Signal tone = Tone(Wave::Triangle, kLength, Seamless(hz), Seamless(hz));
        Tremolo(tone, 6.0 / kLength, 0.5f);  // six slow breaths a loop
        Add(drone, tone, 0.0, gain);
    }
    return drone;
}

// A slow melody on a plucked string: a random walk over the scale, resting now and then.
void Melody(Signal& music, engine::Random& random) {
    int degree = 2;
    for (int eighth = 0; eighth < kBeats * 2; ++eighth) {
        const bool onBeat = eighth % 2 == 0;
        if (random.Value() > (onBeat ? 0.75f : 0.3f)) continue;
        degree = std::clamp(degree + random.Range(-2, 3), 0, static_cast<int>(kScale.size()) - 1);
        Signal note = Pluck(1.6, kScale[static_cast<std::size_t>(degree)], 0.996f, random);
        LowPass(note, 2500.0, 1200.0);  // a soft string rather than a bright one
        Add(music, note, eighth * kBeat / 2, onBeat ? 0.35f : 0.25f, true);
    }
}

}  // namespace

Signal MusicLoop(engine::Random& random) {
    Signal music = Drone();
    for (int beat = 0; beat < kBeats; ++beat) {
        // A low drum on each bar, a softer one halfway through it.
        if (beat % 2 == 0) Add(music, Thud(0.6, 90.0, 45.0, 1200.0, random), beat * kBeat, beat % 4 == 0 ? 0.7f : 0.35f, true);
    }
    Melody(music, random);
    Normalize(music, kMusicPeak);
    return music;
}

}  // namespace soundgen
