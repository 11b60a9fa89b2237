// The late step's turn of the hips towards the travel and its lean at running speed, read from the
// bones after the clip pose of the frame.
#include <gtest/gtest.h>

#include <string>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

// An angle of 0..360 as -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

struct LeanCase {
    const char* name;
    engine::Vec3 velocity;  // m/s, held for the whole run
    const char* axes;       // input axes held meanwhile
    float turn;             // degrees the root bone turns about the hero's up axis
    float lean;             // degrees the root bone tilts about the hero's forward axis
};

class HeroAnimLeanTest : public HeroAnimRig, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(HeroAnimLeanTest, TheHipsTurnToTheTravelAndTheUpperBodyTurnsBackAThird) {
    const LeanCase& c = GetParam();
    Settle();
    // The motor lets go of the body, so the velocity is the one given; the axes still reach the animation.
    motor->canMove = false;
    Play(std::string(R"({ "steps": [ { "frame": 1, "axes": )") + c.axes + " } ] }");
    for (int i = 0; i < 150; ++i) {
        body->SetVelocity(c.velocity);
        Run(1);
    }
    ASSERT_TRUE(motor->grounded);
    const engine::Vec3 rootAngles = engine::QuatToEuler(root->localRotation());
    EXPECT_NEAR(Signed(rootAngles.y), c.turn, 0.1f);
    EXPECT_NEAR(Signed(rootAngles.z), c.lean * 0.3f, 0.1f);
    if (c.lean == 0.0f) {
        // spine, spine2 and head each turn back by 30 % of the turn, on top of the bone below.
        float share = 1.0f;
        for (const engine::Transform* bone : {spine, spine2, head}) {
            share -= 0.3f;
            EXPECT_NEAR(Signed(engine::QuatToEuler(bone->rotation()).y), c.turn * share, 0.1f)
                << bone->gameObject().name();
        }
    }
}

constexpr const char* kNoInput = R"({ "Horizontal": 0, "Vertical": 0 })";
INSTANTIATE_TEST_SUITE_P(
    Travel, HeroAnimLeanTest,
    ::testing::Values(
        // Sliding sideways at running speed with no sideways input: the hero turns and leans.
        LeanCase{"RunningSidewaysRight", {4, 0, 0}, kNoInput, 90.0f, 90.0f},
        LeanCase{"RunningSidewaysLeft", {-4, 0, 0}, kNoInput, -90.0f, -90.0f},
        // With sideways input, or below running speed, he turns without leaning.
        LeanCase{"StrafingRight", {4, 0, 0}, R"({ "Horizontal": 1 })", 90.0f, 0.0f},
        LeanCase{"WalkingSideways", {2, 0, 0}, kNoInput, 90.0f, 0.0f},
        LeanCase{"AlmostStill", {0.9f, 0, 0}, kNoInput, 0.0f, 0.0f},
        // Backwards and to the right with the stick pulled back: the hips turn left by the
        // folded angle, so the legs run backwards along the travel.
        LeanCase{"BackwardsRightPulledBack", {2.12f, 0, -2.12f}, R"({ "Horizontal": 1, "Vertical": -1 })",
                 -45.0f, 0.0f},
        LeanCase{"StraightBackPulledBack", {0, 0, -3}, R"({ "Horizontal": 0, "Vertical": -1 })", 0.0f, 0.0f},
        // Pushed backwards without input, along -z: no turn.
        LeanCase{"PushedBackwards", {0, 0, -3}, kNoInput, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

using HeroAnimProceduralOffTest = HeroAnimRig;

TEST_F(HeroAnimProceduralOffTest, TheBonesKeepTheClipPose) {
    Settle();
    motor->canMove = false;
    anim->useProceduralMotions = false;
    for (int i = 0; i < 60; ++i) {
        body->SetVelocity({4, 0, 0});
        Run(1);
    }
    EXPECT_NEAR(Signed(engine::QuatToEuler(root->localRotation()).y), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kurokumo::test
