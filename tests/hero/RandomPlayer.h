#pragma once
// A seeded player at the keyboard and mouse: holds direction keys for a while, taps and double
// taps them, jumps, toggles the mode keys (sometimes in the frame of a tap), sprints and turns the
// mouse, several of these at once; a climber also holds E now and then. The same seed and frame
// time play the same game.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <random>

#include "engine/input/KeyboardMouseSource.h"

namespace kurokumo::test {

class RandomPlayer {
public:
    RandomPlayer(std::uint32_t seed, double frameSeconds, engine::KeyboardMouseSource& source, bool climbs = false)
        : random_(seed), frameSeconds_(frameSeconds), source_(source), climbs_(climbs) {}

    // Sends what the player does before rendered frame `frame`.
    void Play(long frame) {
        frame_ = frame;
        if (Chance(kMovesPerSecond)) Hold(Direction(), Seconds(0.2, 3.0));
        if (Chance(kDoubleTapsPerSecond)) DoubleTap();
        if (Chance(kTapsPerSecond)) Hold(Direction(), 0);
        if (Chance(kJumpsPerSecond)) Hold(SDLK_SPACE, Seconds(0.0, 0.6));
        if (Chance(kModeKeysPerSecond)) Hold(ModeKey(), 0);
        if (Chance(kSprintHoldsPerSecond)) Hold(SDLK_LSHIFT, Seconds(0.3, 2.0));
        if (Chance(kTurnsPerSecond)) Turn();
        if (climbs_ && Chance(kGrabsPerSecond)) Hold(SDLK_e, Seconds(0.0, 2.5));
        for (auto due = scheduled_.begin(); due != scheduled_.end() && due->first <= frame_;) {
            source_.HandleEvent(due->second);
            due = scheduled_.erase(due);
        }
        SendMouse();
    }

    // Lets go of everything, as a player who puts the keyboard down.
    void LetGo() {
        for (const SDL_Keycode key : {SDLK_w, SDLK_a, SDLK_s, SDLK_d, SDLK_SPACE, SDLK_LSHIFT, SDLK_e}) {
            source_.HandleEvent(KeyEvent(SDL_KEYUP, key));
        }
        scheduled_.clear();
        turnUntil_ = 0;
    }

private:
    static constexpr double kMovesPerSecond = 1.2;
    static constexpr double kDoubleTapsPerSecond = 0.5;
    static constexpr double kTapsPerSecond = 0.5;
    static constexpr double kJumpsPerSecond = 0.6;
    static constexpr double kModeKeysPerSecond = 0.5;
    static constexpr double kSprintHoldsPerSecond = 0.2;
    static constexpr double kTurnsPerSecond = 0.8;
    static constexpr double kGrabsPerSecond = 0.7;
    static constexpr double kTapGapLongest = 0.28;     // s, just inside the double-tap window
    static constexpr double kMousePixelsFastest = 40;  // pixels per 0.02 s

    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        return event;
    }

    bool Chance(double perSecond) { return Likely(perSecond * frameSeconds_); }
    bool Likely(double probability) { return std::bernoulli_distribution(probability)(random_); }
    long Seconds(double shortest, double longest) {
        return std::lround(std::uniform_real_distribution<double>(shortest, longest)(random_) / frameSeconds_);
    }
    SDL_Keycode Direction() {
        static constexpr SDL_Keycode kKeys[] = {SDLK_w, SDLK_w, SDLK_a, SDLK_s, SDLK_d};
        return kKeys[std::uniform_int_distribution<int>(0, 4)(random_)];
    }
    SDL_Keycode ModeKey() {
        static constexpr SDL_Keycode kKeys[] = {SDLK_LSHIFT, SDLK_x, SDLK_v, SDLK_c};
        return kKeys[std::uniform_int_distribution<int>(0, 3)(random_)];
    }

    void At(long frame, Uint32 type, SDL_Keycode key) { scheduled_.emplace(frame, KeyEvent(type, key)); }
    // Down now, up `frames` later (0: within this frame).
    void Hold(SDL_Keycode key, long frames) {
        At(frame_, SDL_KEYDOWN, key);
        At(frame_ + frames, SDL_KEYUP, key);
    }
    void DoubleTap() {
        const SDL_Keycode key = Direction();
        const long gap = std::max(1L, Seconds(0.04, kTapGapLongest));
        Hold(key, 0);
        // Usually with a direction held, so the roll has somewhere to go.
        if (Likely(0.8)) Hold(Direction(), gap + Seconds(0.1, 1.0));
        const long second = frame_ + gap;
        At(second, SDL_KEYDOWN, key);
        At(second, SDL_KEYUP, key);
        if (Likely(0.4)) {
            const SDL_Keycode mode = ModeKey();
            At(second, SDL_KEYDOWN, mode);
            At(second, SDL_KEYUP, mode);
        }
    }
    void Turn() {
        turnUntil_ = frame_ + Seconds(0.2, 1.5);
        turnRate_ = std::uniform_real_distribution<double>(-kMousePixelsFastest, kMousePixelsFastest)(random_);
    }
    void SendMouse() {
        if (frame_ >= turnUntil_) return;
        owedPixels_ += turnRate_ * frameSeconds_ / 0.02;
        const int pixels = static_cast<int>(owedPixels_);
        if (pixels == 0) return;
        owedPixels_ -= pixels;
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.xrel = pixels;
        source_.HandleEvent(motion);
    }

    std::mt19937 random_;
    double frameSeconds_;
    engine::KeyboardMouseSource& source_;
    bool climbs_;
    long frame_ = 0;
    std::multimap<long, SDL_Event> scheduled_;  // by frame, in the order scheduled
    long turnUntil_ = 0;
    double turnRate_ = 0.0;    // pixels per 0.02 s
    double owedPixels_ = 0.0;  // movement not yet sent in whole pixels
};

}  // namespace kurokumo::test
