/*
 * Switches a body between kinematic and dynamic and checks what becomes of its velocity: one set
 * after the switch is kept, while one from before a kinematic spell is forgotten. Gravity is off,
 * so no other motion mixes in.
 */
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

using KinematicSwitchTest = PhysicsTestWorld;

// A ragdoll's bones are kinematic until it starts, then get their speed in the same frame.
TEST_F(KinematicSwitchTest, BodyTurnedDynamicKeepsTheVelocityGivenBeforeTheNextStep) {
    GameObject& ball = Ball("Ball", {0, 10, 0});
    Rigidbody& rb = Dynamic(ball);
    rb.isKinematic = true;
    rb.useGravity = false;
    Step(5);
    rb.isKinematic = false;
    rb.SetVelocity({3, 0, 0});
    EXPECT_EQ(rb.velocity(), Vec3(3, 0, 0));
    Step(50);
    // 50 steps of 0.02 s at 3 m/s.
    EXPECT_NEAR(ball.transform().position().x, 3.0f, 0.01f);
    EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-4f);
}

TEST_F(KinematicSwitchTest, BodyMadeKinematicAndDynamicAgainStartsAtRest) {
    GameObject& ball = Ball("Ball", {0, 10, 0});
    Rigidbody& rb = Dynamic(ball);
    rb.useGravity = false;
    rb.SetVelocity({3, 0, 0});
    Step(5);
    rb.isKinematic = true;
    Step(5);
    rb.isKinematic = false;
    Step(5);
    // Sampled after the switch back, so the drift before it does not count.
    const float x = ball.transform().position().x;
    Step(10);
    EXPECT_EQ(rb.velocity(), Vec3(0.0f));
    EXPECT_FLOAT_EQ(ball.transform().position().x, x);
}

}  // namespace
}  // namespace engine::test
