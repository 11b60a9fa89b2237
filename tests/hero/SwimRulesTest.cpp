// The numbers of swimming at their boundaries: the float's dead band and push, the speed limit,
// and how the camera's tilt turns strokes into dives and pitches the body.
#include <gtest/gtest.h>

#include "hero/SwimRules.h"

namespace kurokumo::swim {
namespace {

constexpr float kOffset = 1.6f;  // m, the default float depth
const engine::Vec3 kLift{0, 2, 0};

TEST(SwimRules, TheFloatPushesTowardsItsDepthOutsideADeadBandOfOneCentimetre) {
    struct Case {
        float depth;
        bool grounded;
        float push;  // m/s², vertical
    };
    const Case cases[] = {
        {1.604f, false, 0.0f},   // prints as 1.60: no push at all
        {1.596f, false, 0.0f},
        {1.606f, false, 2.0f},   // deeper: up at the lift
        {2.5f, true, 2.0f},
        {1.594f, false, -3.0f},  // nearer the surface: down at 1.5 times the lift
        {0.4f, true, 0.0f},      // but not while standing in the shallows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        const bool held = AtFloatDepth(c.depth, kOffset);
        const float push = held ? 0.0f : FloatAcceleration(c.depth, kOffset, c.grounded, kLift).y;
        EXPECT_FLOAT_EQ(push, c.push);
    }
}

TEST(SwimRules, ASpeedAboveTheLimitBlendsTowardsOneMetrePerSecond) {
    const float dt = 0.02f;
    const engine::Vec3 atLimit{0, 2.449f, 0};  // just inside 6 (m/s)²
    EXPECT_EQ(LimitSpeed(atLimit, dt), atLimit);
    const engine::Vec3 fast = LimitSpeed({3, 0, 0}, dt);
    EXPECT_NEAR(fast.x, 3.0f + (1.0f - 3.0f) * dt * kSpeedPullRate, 1e-5f);
    EXPECT_FLOAT_EQ(fast.y, 0.0f);
    // A long step reaches 1 m/s and goes no further.
    EXPECT_NEAR(glm::length(LimitSpeed({0, 0, -9}, 1.0f)), 1.0f, 1e-5f);
}

TEST(SwimRules, TheRoundedCameraTiltChoosesPlainStrokesDivesAndFastDives) {
    struct Case {
        float tilt;  // degrees between the camera's forward and the hero's up
        bool dives;
        float strength;  // m/s² with a stroke of 2.5
    };
    const Case cases[] = {
        {45.0f, false, 2.5f},  {90.0f, false, 2.5f},  {140.5f, false, 2.5f},  // rounds to the even 140
        {141.5f, true, 2.5f},  {150.5f, true, 2.5f},  {150.6f, true, 7.5f},  {180.0f, true, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        const float rounded = RoundedTilt(c.tilt);
        EXPECT_EQ(Dives(rounded), c.dives);
        EXPECT_FLOAT_EQ(StrokeStrength(rounded, 2.5f), c.strength);
    }
}

TEST(SwimRules, TheCameraTiltSetsTheBodyPitch) {
    struct Case {
        float tilt;
        float pitch;  // degrees, head down when positive
    };
    const Case cases[] = {{60.0f, -30.0f}, {90.0f, 0.0f}, {135.0f, 45.0f}, {149.9f, 59.9f}, {150.0f, 140.0f}, {170.0f, 140.0f}};
    for (const Case& c : cases) EXPECT_NEAR(PitchTarget(c.tilt), c.pitch, 1e-4f) << c.tilt;
    EXPECT_NEAR(CameraTilt(engine::kForward, engine::kUp), 90.0f, 1e-4f);
    EXPECT_NEAR(CameraTilt(-engine::kUp, engine::kUp), 180.0f, 1e-4f);
}

}  // namespace
}  // namespace kurokumo::swim
