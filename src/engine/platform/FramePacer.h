#pragma once
// Measures real time between frames and, when the display does not pace the swap, sleeps out
// the rest of a frame so the game does not spin faster than the screen refreshes.
#include <functional>

namespace engine {

class FramePacer {
public:
    using Clock = std::function<double()>;        // seconds, monotonic
    using Sleep = std::function<void(double)>;    // seconds

    // `shortestFrame` 0 leaves pacing to the swap.
    explicit FramePacer(double shortestFrame, Clock clock = SteadyClock(), Sleep sleep = ThreadSleep());

    // Call once per frame, after the swap: the real seconds the frame took (1/60 for the first).
    double Tick();

    static Clock SteadyClock();
    static Sleep ThreadSleep();

private:
    double shortestFrame_;  // s
    Clock clock_;
    Sleep sleep_;
    double last_ = -1.0;    // s, clock reading at the previous tick
};

}  // namespace engine
