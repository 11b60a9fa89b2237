#include <ostream>

#include "CallbackRecorder.h"
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

struct GapCase {
    float gap;    // m between the capsule and the floor when the step begins
    float speed;  // m/s straight down
};

void PrintTo(const GapCase& c, std::ostream* out) { *out << c.gap << " m at " << c.speed << " m/s"; }

class LandingContactTest : public PhysicsTestWorld, public ::testing::WithParamInterface<GapCase> {};

// A landing sweep may leave a fast body a hair above the floor; the step after it stops the body
// there. The collision must say how fast it came, not how fast it was after being stopped.
TEST_P(LandingContactTest, StepThatStopsTheBodyReportsItsSpeedBeforeIt) {
    const GapCase c = GetParam();
    GameObject& hero = engine.scene().CreateObject("Capsule");
    hero.transform().SetPosition({0, c.gap, 0});
    auto& capsule = hero.AddComponent<CapsuleCollider>();
    capsule.center = {0, 0.9f, 0};
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    Rigidbody& rb = Dynamic(hero);
    rb.useGravity = false;
    rb.freezeRotation = true;
    auto& recorder = hero.AddComponent<CallbackRecorder>();
    Step(2);
    ASSERT_EQ(recorder.collisions, 0);
    rb.SetVelocity({0, -c.speed, 0});
    for (int i = 0; i < 4 && recorder.collisions == 0; ++i) Step();
    ASSERT_EQ(recorder.collisions, 1);
    EXPECT_NEAR(glm::length(recorder.relativeVelocity), c.speed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, LandingContactTest,
                         ::testing::Values(GapCase{0.011f, 18.9f}, GapCase{0.015f, 10.0f},
                                           GapCase{0.02f, 14.0f}, GapCase{0.3f, 20.0f}));

}  // namespace
}  // namespace engine::test
