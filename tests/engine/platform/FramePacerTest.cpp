/*
 * Drives FramePacer on a fake clock, so frame times and sleeps are exact and no test really waits.
 * Tests add to the clock to stand for a frame's work, then call Tick.
 */
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace engine {
namespace {

// A clock that advances only by what the frames and the pacer's sleeps take.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both callbacks hold this, so the FakeTime must outlive the pacer and stay where it is.
    FramePacer Pacer(double shortestFrame) {
        return FramePacer(shortestFrame, [this] { return now; },
                          [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                          });
    }
};

TEST(FramePacerTest, MeasuresRealFrameTimeWhenTheSwapPaces) {
    FakeTime time;
    FramePacer pacer = time.Pacer(0.0);
    // The first Tick has no earlier frame to measure from and reports a sixtieth of a second.
    EXPECT_DOUBLE_EQ(pacer.Tick(), 1.0 / 60.0);
    time.now += 0.004;
    EXPECT_NEAR(pacer.Tick(), 0.004, 1e-9);
    time.now += 0.1;
    EXPECT_NEAR(pacer.Tick(), 0.1, 1e-9);
    EXPECT_TRUE(time.sleeps.empty());
}

TEST(FramePacerTest, SleepsOutShortFramesAndLeavesLongOnes) {
    FakeTime time;
    FramePacer pacer = time.Pacer(0.02);
    pacer.Tick();
    time.now += 0.005;
    // The work took 0.005 of the shortest 0.02, so the pacer sleeps 0.015 and reports the time
    // including that sleep.
    EXPECT_NEAR(pacer.Tick(), 0.02, 1e-9);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 0.015, 1e-9);
    time.now += 0.05;
    EXPECT_NEAR(pacer.Tick(), 0.05, 1e-9);
    EXPECT_EQ(time.sleeps.size(), 1u);
}

}  // namespace
}  // namespace engine
