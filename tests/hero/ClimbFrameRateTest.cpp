// A catch, a hang and a shuffle along the edge end in the same place at the frame rates phones and
// desktops run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ClimbRig.h"

namespace kurokumo::test {
namespace {

struct Outcome {
    std::vector<std::string> texts;
    engine::Vec3 hanging{0.0f};  // in the edge's frame, before the shuffle
    engine::Vec3 shuffled{0.0f};  // ... after it
};

// One climbing world, run at a given frame rate.
class ClimbWorld final : public ClimbRig {
  public:
    ClimbWorld() { SetUp(); }
    void TestBody() override {}

    void RunFor(double seconds, int fps) {
        const long frames = std::lround(seconds * fps);
        for (long i = 0; i < frames; ++i) engine.Frame(1.0 / fps);
    }

    Outcome Climb(int fps) {
        Edge("climbObject", {0, 3.5f, 1});
        HoldE();
        RunFor(0.2, fps);
        ReleaseE();
        RunFor(1.5, fps);
        Outcome outcome;
        outcome.hanging = Local();
        Axes(0, 1);
        RunFor(1.5, fps);
        Axes(0, 0);
        RunFor(0.2, fps);
        outcome.shuffled = Local();
        outcome.texts = texts;
        return outcome;
    }
};

class ClimbFrameRateTest : public ::testing::TestWithParam<int> {};

TEST_P(ClimbFrameRateTest, TheClimbPlaysTheSameAtEveryFrameRate) {
    ClimbWorld steps;  // one physics step a frame
    const Outcome reference = steps.Climb(50);
    ASSERT_EQ(reference.texts, (std::vector<std::string>{"WallJump", "Edge"}));
    ASSERT_GT(reference.shuffled.x, reference.hanging.x + 0.1f);
    ClimbWorld world;
    const Outcome outcome = world.Climb(GetParam());
    EXPECT_EQ(outcome.texts, reference.texts);
    EXPECT_NEAR(glm::distance(outcome.hanging, reference.hanging), 0.0f, 0.02f);
    // The edge is 4 m long: its local x in metres is 4 times as much.
    EXPECT_NEAR(4 * (outcome.shuffled.x - reference.shuffled.x), 0.0f, 0.03f);
    EXPECT_NEAR(outcome.shuffled.y, reference.shuffled.y, 0.02f);
    EXPECT_NEAR(outcome.shuffled.z, reference.shuffled.z, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Rates, ClimbFrameRateTest, ::testing::Values(30, 60, 90, 120, 144));

}  // namespace
}  // namespace kurokumo::test
