#pragma once
// Where the mixed sound goes. A backend drives Mixer::Mix on its own schedule (a device callback
// thread, or the game's frames) and is the lock that keeps that mixing apart from the game
// thread's edits: hold it (std::lock_guard) around every use of the mixer.
#include <string>

namespace engine {

class Mixer;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;

    // True when the sound reaches a device.
    virtual bool audible() const = 0;
    virtual std::string description() const = 0;
    // Peak of the most recently mixed block, 0..1.
    virtual float outputPeak() const = 0;
    // Once per rendered frame, with the lock held.
    virtual void FrameEnded(Mixer& mixer, double realSeconds) = 0;
};

}  // namespace engine
