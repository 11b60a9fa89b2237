// Where the camera points: the pitch wrap and clamps of each mode, the vertical look and the
// sprint key, the heading that trails the hero, and the orbit's free turn, which follows the mouse
// as the hero's body does.
#include <vector>

#include "CameraWorld.h"
#include "engine/input/InputNames.h"

namespace kurokumo::test {
namespace {

using engine::KeyCode;
using State = HeroCamera::CameraState;
namespace names = engine::input_names;

struct ClampAngleCase {
    float angle, min, max, expected;  // degrees
};

TEST(HeroCameraClampAngle, WrapsOnceThenClamps) {
    const std::vector<ClampAngleCase> cases{
        {30, -80, 80, 30},
        {100, -80, 80, 80},
        {-100, -80, 80, -80},
        {370, -80, 80, 10},
        {-370, -80, 80, -10},
        {-700, -80, 80, -80},  // one wrap leaves −340, clamped; a full wrap would give 20
        {360, -80, 80, 80},     // exactly 360 is not wrapped
    };
    for (const ClampAngleCase& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(HeroCamera::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

struct PitchLimitCase {
    KeyCode modeKey;
    float lowest, highest;  // degrees
};

using HeroCameraPitch = CameraWorld;

TEST_F(HeroCameraPitch, EachModeHoldsItsPitchLimits) {
    const std::vector<PitchLimitCase> cases{
        {KeyCode::Alpha1, -80.0f / 1.5f, 80.0f / 1.1f},
        {KeyCode::Alpha2, -80.0f, 80.0f},
        {KeyCode::Alpha3, -80.0f, 80.0f},
    };
    Build();
    Run();
    for (const PitchLimitCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.modeKey));
        TapAndRun(c.modeKey);
        // Mouse down turns the view down; 50 units a frame is 200 degrees.
        input.SetAxis(names::kMouseY, -50.0f);
        Run(3);
        EXPECT_NEAR(CameraPitch(), c.highest, kTolerance);
        input.SetAxis(names::kMouseY, 50.0f);
        Run(3);
        EXPECT_NEAR(CameraPitch(), c.lowest, kTolerance);
        input.SetAxis(names::kMouseY, 0.0f);
    }
}

TEST_F(HeroCameraPitch, TheVerticalLookTakesEffectTheNextFrame) {
    Build();
    Run();
    input.SetAxis(names::kMouseY, -5.0f);  // 20 degrees down
    Run();
    EXPECT_NEAR(CameraPitch(), 0.0f, kTolerance);
    input.SetAxis(names::kMouseY, 0.0f);
    Run();
    EXPECT_NEAR(CameraPitch(), 20.0f, kTolerance);
}

struct SprintLookCase {
    KeyCode modeKey;
    bool looks;
};

TEST_F(HeroCameraPitch, HoldingTheSprintKeyFreezesTheVerticalLookButNotInFirstPerson) {
    const std::vector<SprintLookCase> cases{
        {KeyCode::Alpha1, true},
        {KeyCode::Alpha2, false},
        {KeyCode::Alpha3, false},
    };
    Build();
    Run();
    for (const SprintLookCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.modeKey));
        TapAndRun(c.modeKey);
        const float before = CameraPitch();
        input.Hold(KeyCode::LeftShift);
        input.SetAxis(names::kMouseY, -2.5f);  // 10 degrees down per frame
        Run(2);
        input.SetAxis(names::kMouseY, 0.0f);
        input.Release(KeyCode::LeftShift);
        EXPECT_NEAR(CameraPitch(), c.looks ? before + 10.0f : before, kTolerance);
    }
}

TEST_F(HeroCameraPitch, StartsFromTheCamerasOwnPitchEvenLookingUp) {
    cam().SetEulerAngles({-20, 0, 0});
    Build();
    Run();
    EXPECT_NEAR(CameraPitch(), -20.0f, kTolerance);
}

using HeroCameraHeading = CameraWorld;

TEST_F(HeroCameraHeading, ThirdPersonTrailsTheHerosTurnTheShorterWay) {
    Build();
    Run();
    hero->transform().SetEulerAngles({0, 270, 0});
    Run();
    // A quarter turn left, 3/s × 0.02 s of it this frame.
    EXPECT_NEAR(engine::DeltaAngle(0.0f, CameraYaw()), -90.0f * 0.06f, kTolerance);
    Run(200);
    EXPECT_NEAR(engine::DeltaAngle(270.0f, CameraYaw()), 0.0f, kTolerance);
    // Still behind him.
    const engine::Vec3 behind = HeroPosition() + engine::Vec3(3, 2.0f / 1.2f, 0);
    EXPECT_NEAR(glm::distance(cam().position(), behind), 0.0f, kTolerance);
}

TEST_F(HeroCameraHeading, OrbitTurnsWithTheMouseAndNotWithTheHero) {
    Build();
    TapAndRun(KeyCode::Alpha2);
    hero->transform().SetEulerAngles({0, 90, 0});
    input.Hold(KeyCode::LeftShift);        // the hero ignores the mouse while sprint is held
    input.SetAxis(names::kMouseX, 2.5f);   // 10 degrees right, at once
    Run();
    EXPECT_NEAR(CameraYaw(), 10.0f, kTolerance);
    EXPECT_EQ(heroCamera->camState, State::Orbit);
}

class HeroCameraTurnRate : public CameraWorld, public ::testing::WithParamInterface<int> {};

TEST_P(HeroCameraTurnRate, TheOrbitAndTheHeroTurnAlikeForTheSameMouseMovementAtAnyFrameRate) {
    const int fps = GetParam();
    Build();
    TapAndRun(KeyCode::Alpha2);
    const float yawBefore = CameraYaw();
    heroCamera->xSpeed = 90.0f;
    motor->mouseRotSpeed = 90.0f;
    // The mouse moves one unit every 0.02 s for one second, reported frame by frame.
    for (int i = 0; i < fps; ++i) {
        input.SetAxis(names::kMouseX, 50.0f / static_cast<float>(fps));
        engine.Frame(1.0 / fps);
    }
    input.SetAxis(names::kMouseX, 0.0f);
    Run();
    EXPECT_NEAR(engine::DeltaAngle(yawBefore, CameraYaw()), 90.0f, 0.01f);
    EXPECT_NEAR(hero->transform().eulerAngles().y, 90.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, HeroCameraTurnRate, ::testing::Values(30, 60, 144));

}  // namespace
}  // namespace kurokumo::test
