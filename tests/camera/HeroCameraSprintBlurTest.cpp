// The motion blur that fades in while the hero sprints on the ground.
#include <vector>

#include "CameraWorld.h"

namespace kurokumo::test {
namespace {

using engine::KeyCode;

// Follows the blur amount frame by frame while the sprint key is held and released. HeroCamera
// adds one step of 0.01 per frame during a sprint on the ground, takes one off per frame once the
// key is up, and switches the effect off when nothing is left. The fixture runs two frames first,
// because the amount only moves while the motor reports ground.
constexpr float kBlurStep = 0.5f * 0.02f;  // amount per frame, up or down

class HeroCameraSprintBlur : public CameraWorld {
protected:
    HeroCameraSprintBlur() {
        Build();
        Run(2);  // the motor has found the ground
    }
};

TEST_F(HeroCameraSprintBlur, RisesWhileTheSprintKeyIsHeldAndStopsNearItsLimit) {
    input.Hold(KeyCode::LeftShift);
    Run(10);
    EXPECT_TRUE(blur->enabled());
    EXPECT_NEAR(blur->blurAmount, 10 * kBlurStep, kTolerance);
    Run(100);
    EXPECT_GE(blur->blurAmount, 0.7f);
    // Without a limit 110 frames would reach 1.1. The amount may pass 0.7 by less than one step,
    // since it grows in whole steps.
    EXPECT_LT(blur->blurAmount, 0.7f + kBlurStep + kTolerance);
}

TEST_F(HeroCameraSprintBlur, FallsOnceTheKeyIsReleasedAndSwitchesOffAtZero) {
    input.Hold(KeyCode::LeftShift);
    Run(20);
    input.Release(KeyCode::LeftShift);
    Run(10);
    EXPECT_TRUE(blur->enabled());
    EXPECT_NEAR(blur->blurAmount, 10 * kBlurStep, kTolerance);
    // Twenty steps up and ten down leave about 0.1. One frame more than the remaining ten allows
    // for rounding, which is also why the end value may lie slightly below zero.
    Run(11);
    EXPECT_FALSE(blur->enabled());
    EXPECT_LE(blur->blurAmount, 0.0f);
    EXPECT_GT(blur->blurAmount, -kBlurStep);
}

TEST_F(HeroCameraSprintBlur, HoldsStillWhileTheHeroIsOffTheGround) {
    input.Hold(KeyCode::LeftShift);
    Run(10);
    const float amount = blur->blurAmount;
    hero->transform().SetPosition({0, 30, 0});
    // Five frames are 0.1 s, far too short to fall 30 m, so he is still in the air at the check.
    Run(5);
    ASSERT_FALSE(motor->grounded);
    EXPECT_FLOAT_EQ(blur->blurAmount, amount);
}

struct ModeCase {
    KeyCode modeKey;
    bool blurs;
};

TEST_F(HeroCameraSprintBlur, BlursInFirstAndThirdPersonButNotInOrbit) {
    const std::vector<ModeCase> cases{
        {KeyCode::Alpha1, true},
        {KeyCode::Alpha3, true},
        {KeyCode::Alpha2, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.modeKey));
        TapAndRun(c.modeKey);
        // Read anew for each case, because the fade-out can leave the amount a little below zero
        // instead of exactly at it.
        const float before = blur->blurAmount;
        input.Hold(KeyCode::LeftShift);
        Run(5);
        input.Release(KeyCode::LeftShift);
        EXPECT_NEAR(blur->blurAmount, c.blurs ? before + 5 * kBlurStep : before, kTolerance);
        Run(100);  // faded out again where it blurs
    }
}

using HeroCameraWithoutBlur = CameraWorld;

TEST_F(HeroCameraWithoutBlur, SprintsWithoutOne) {
    engine.scene().Destroy(*blur);
    // Runs a frame after Destroy so that the blur is gone before the HeroCamera is built and looks
    // for it.
    Run();
    Build();
    input.Hold(KeyCode::LeftShift);
    Run(10);
    EXPECT_NEAR(DistanceFrom(2.0f / 1.2f), 3.0f, kTolerance);
}

}  // namespace
}  // namespace kurokumo::test
