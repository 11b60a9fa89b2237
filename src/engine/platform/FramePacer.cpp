/*
 * Turns clock readings into frame times, sleeping first when a frame came in too short; clock and
 * sleep are passed in, so both can be replaced.
 */
#include "engine/platform/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
constexpr double kFirstFrame = 1.0 / 60.0;  // s, nothing measured yet
}

FramePacer::FramePacer(double shortestFrame, Clock clock, Sleep sleep)
    : shortestFrame_(shortestFrame), clock_(std::move(clock)), sleep_(std::move(sleep)) {}

double FramePacer::Tick() {
    double now = clock_();
    if (last_ < 0.0) {
        last_ = now;
        return kFirstFrame;
    }
    // With a shortest frame of 0.016 s and 0.010 s gone, this sleeps 0.006 s. The clock is read
    // again because a sleep can overrun, and the extra time belongs to this frame.
    if (now - last_ < shortestFrame_) {
        sleep_(shortestFrame_ - (now - last_));
        now = clock_();
    }
    const double elapsed = now - last_;
    last_ = now;
    return elapsed;
}

FramePacer::Clock FramePacer::SteadyClock() {
    return [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
}

FramePacer::Sleep FramePacer::ThreadSleep() {
    return [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

}  // namespace engine
