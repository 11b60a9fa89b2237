/*
 * Makes the game's sounds from tones and noise, and lists them with their file names and uses.
 * Building the list synthesises nothing: each entry holds a function that makes the samples when
 * it is called with a random generator. The recipes shape their layers with filters and envelopes
 * and mix them with Add, and a shared wrapper then levels the effects and fades their ends. The
 * music loop goes without that wrapper, as it sets its own peak and a fade would be heard at its
 * seam.
 */
#include "SoundBook.h"

namespace soundgen {
namespace {

constexpr float kEffectPeak = 0.9f;
constexpr double kEffectFadeOut = 0.005;  // s

// Air pushed aside by a moving limb or blade: filtered noise that swells and fades.
Signal Whoosh(double seconds, double lowHz, double highHz, double peakAt, engine::Random& random) {
    Signal air = Noise(seconds, random);
    // The cutoff slides from `lowHz` to `highHz` while the high-pass below takes out the rumble:
    // the kick opens from 200 to 1100 Hz and loses what lies under 100. `peakAt` is a share of the
    // length, not a time.
    LowPass(air, lowHz, highHz);
    HighPass(air, lowHz / 2);
    Swell(air, peakAt);
    return air;
}

// Muffled noise that starts at once and dies away.
Signal NoiseBurst(double seconds, double fromHz, double toHz, double decay, engine::Random& random) {
    Signal burst = Noise(seconds, random);
    LowPass(burst, fromHz, toHz);
    Envelope(burst, 0.001, decay);
    return burst;
}

// Adds `count` small sounds, each made anew, at random times between `from` and `to` s.
void Scatter(Signal& into, int count, double from, double to, engine::Random& random,
             const std::function<Signal()>& make) {
    for (int i = 0; i < count; ++i) {
        // Made inside the loop so that each part draws its own noise or pitch rather than
        // repeating one.
        const Signal part = make();
        Add(into, part, random.Range(static_cast<float>(from), static_cast<float>(to)), random.Range(0.2f, 0.6f));
    }
}

Signal SwordSwing(double seconds, double lowHz, double highHz, engine::Random& random) {
    Signal swing = Whoosh(seconds, lowHz, highHz, 0.45, random);
    // A faint metallic ring, at a twentieth of full gain, that peaks just after the air: at 0.175
    // s against about 0.158 s in the 0.35 s swing.
    Signal ring = Tone(Wave::Sine, seconds, 3200.0, 4600.0);
    Swell(ring, 0.5);
    Add(swing, ring, 0.0, 0.05f);
    return swing;
}

// `scuffHz` is what sets the two footsteps apart: the thud's noise starts at 900 or 650 Hz and
// closes to a third of that. The grit comes 5 ms later.
Signal Footstep(double scuffHz, engine::Random& random) {
    Signal step = Thud(0.12, 110.0, 55.0, scuffHz, random);
    Signal grit = Noise(0.05, random);
    HighPass(grit, 2500.0);
    Envelope(grit, 0.001, 0.012);
    Add(step, grit, 0.005, 0.25f);
    return step;
}

Signal Hurt(engine::Random& random) {
    Signal voice = Tone(Wave::Saw, 0.32, 260.0, 150.0);
    Tremolo(voice, 18.0, 0.4f);
    // The closing filter dulls the saw wave's buzz as the pitch falls, so it sounds more like a
    // voice.
    LowPass(voice, 1400.0, 600.0);
    Envelope(voice, 0.015, 0.12);
    Add(voice, Thud(0.15, 150.0, 60.0, 2000.0, random), 0.0, 0.8f);
    return voice;
}

Signal BladeHit(engine::Random& random) {
    Signal hit = Thud(0.2, 180.0, 70.0, 3000.0, random);
    // Not exact multiples of the lowest, which makes the ring sound like metal rather than a
    // musical note. Their gains fall by 0.7 each time: 0.35, 0.245, 0.17, 0.12.
    const double partials[] = {1180.0, 2350.0, 3710.0, 5020.0};
    float gain = 0.35f;
    for (double hz : partials) {
        Signal ring = Tone(Wave::Sine, 0.35, hz, hz * 0.99);
        Envelope(ring, 0.001, 0.08);
        Add(hit, ring, 0.0, gain);
        gain *= 0.7f;
    }
    return hit;
}

Signal BloodSplat(engine::Random& random) {
    Signal splat = NoiseBurst(0.3, 1500.0, 250.0, 0.07, random);
    Scatter(splat, 6, 0.03, 0.3, random, [&] { return NoiseBurst(0.03, 900.0, 400.0, 0.008, random); });
    return splat;
}

Signal Splash(engine::Random& random) {
    Signal water = NoiseBurst(0.9, 3500.0, 400.0, 0.2, random);
    Scatter(water, 10, 0.1, 0.75, random, [&] {
        // Drawn once per bubble, which then rises an octave, for example from 400 to 800 Hz.
        const double hz = random.Range(350.0f, 900.0f);
        Signal bubble = Tone(Wave::Sine, 0.06, hz, hz * 2.0);
        Envelope(bubble, 0.002, 0.015);
        return bubble;
    });
    return water;
}

Signal Coin() {
    Signal first = Tone(Wave::Triangle, 0.09, 988.0, 988.0);  // B5
    Envelope(first, 0.002, 0.05);
    Signal second = Tone(Wave::Triangle, 0.4, 1319.0, 1319.0);  // E6
    Envelope(second, 0.002, 0.12);
    // Starts empty and relies on Add to lengthen it: the second note enters at 0.07 s, over the
    // tail of the first, and ends at 0.47 s.
    Signal coin;
    Add(coin, first, 0.0, 1.0f);
    Add(coin, second, 0.07, 1.0f);
    return coin;
}

Signal Click(engine::Random& random) {
    Signal click = Tone(Wave::Sine, 0.05, 1800.0, 1500.0);
    Envelope(click, 0.0005, 0.008);
    Signal tick = Noise(0.01, random);
    Envelope(tick, 0.0002, 0.002);
    Add(click, tick, 0.0, 0.3f);
    return click;
}

Signal ShurikenThrow(engine::Random& random) {
    Signal throwAir = Whoosh(0.35, 1500.0, 6000.0, 0.3, random);
    // Whoosh has already cut below 750 Hz; this second cut thins the air further, leaving room for
    // the whistle.
    HighPass(throwAir, 1200.0);
    Signal whistle = Tone(Wave::Sine, 0.35, 2600.0, 1700.0);
    // At 32 beats a second this gives about 11 flutters in 0.35 s, like a spinning blade.
    Tremolo(whistle, 32.0, 0.8f);
    Swell(whistle, 0.3);
    Add(throwAir, whistle, 0.0, 0.25f);
    return throwAir;
}

// Wraps a recipe so that the effects share one peak level. The recipe is moved into the returned
// function, which therefore owns it and can be called later.
Sound Effect(std::string file, std::string use, std::function<Signal(engine::Random&)> make) {
    return {std::move(file), std::move(use), [make = std::move(make)](engine::Random& random) {
                Signal signal = make(random);
                Normalize(signal, kEffectPeak);
                // Comes after the levelling and only lowers samples, so the peak still holds;
                // ending on silence avoids a click where a tail is cut off.
                FadeOut(signal, kEffectFadeOut);
                return signal;
            }};
}

}  // namespace

// Also the music's drum, so a change here is heard there too. The times scale with the length: the
// 0.18 s punch gets a 0.045 s body decay and 0.09 s of noise closing from 2200 to about 733 Hz.
Signal Thud(double seconds, double startHz, double endHz, double noiseHz, engine::Random& random) {
    Signal body = Tone(Wave::Sine, seconds, startHz, endHz);
    Envelope(body, 0.002, seconds / 4);
    Add(body, NoiseBurst(seconds / 2, noiseHz, noiseHz / 3, seconds / 10, random), 0.0, 0.6f);
    return body;
}

// The lambdas take the generator by reference, so makers that are given the same one share its
// draws: adding a random sound then changes those made after it.
std::vector<Sound> SoundBook() {
    return {
        Effect("sword_swing.wav", "sword attack swing", [](auto& r) { return SwordSwing(0.35, 700, 4200, r); }),
        Effect("sword_swing_heavy.wav", "last, heavier sword attack of a chain",
               [](auto& r) { return SwordSwing(0.5, 400, 2600, r); }),
        Effect("whoosh_punch.wav", "punch", [](auto& r) { return Whoosh(0.2, 300, 1600, 0.4, r); }),
        Effect("whoosh_kick.wav", "kick", [](auto& r) { return Whoosh(0.3, 200, 1100, 0.5, r); }),
        Effect("hit_punch.wav", "an unarmed blow lands", [](auto& r) { return Thud(0.18, 140, 50, 2200, r); }),
        Effect("hit_sword.wav", "a blade strikes", [](auto& r) { return BladeHit(r); }),
        Effect("hurt.wav", "the hero is hit", [](auto& r) { return Hurt(r); }),
        Effect("blood_splat.wav", "blood bursts from a struck enemy", [](auto& r) { return BloodSplat(r); }),
        Effect("footstep_1.wav", "footstep", [](auto& r) { return Footstep(900, r); }),
        Effect("footstep_2.wav", "footstep, second variant", [](auto& r) { return Footstep(650, r); }),
        Effect("jump.wav", "take-off", [](auto& r) { return Whoosh(0.2, 500, 2500, 0.25, r); }),
        Effect("land.wav", "landing", [](auto& r) { return Thud(0.3, 90, 35, 700, r); }),
        Effect("splash.wav", "falling into water", [](auto& r) { return Splash(r); }),
        Effect("coin.wav", "coin pickup", [](auto&) { return Coin(); }),
        Effect("click.wav", "menu button", [](auto& r) { return Click(r); }),
        Effect("shuriken_throw.wav", "shuriken throw", [](auto& r) { return ShurikenThrow(r); }),
        {"music_loop.wav", "background music, loops", [](auto& r) { return MusicLoop(r); }},
    };
}

}  // namespace soundgen
