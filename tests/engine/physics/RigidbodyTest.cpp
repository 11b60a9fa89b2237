#include <cmath>
#include <ostream>

#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

// Pushes its body by a fixed velocity change every physics step, as the hero motor does.
class Pusher : public Component {
public:
    Vec3 push{0.0f};
    void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->AddForce(push, ForceMode::VelocityChange); }
};

using RigidbodyTest = PhysicsTestWorld;

struct DragCase {
    float push;  // m/s per step
    float drag;  // 1/s
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << "push " << c.push << " drag " << c.drag; }

class SteadySpeedTest : public PhysicsTestWorld, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SteadySpeedTest, MatchesClosedFormOfDragRule) {
    const DragCase c = GetParam();
    GameObject& body = Ball("Body", {0, 50, 0});
    Rigidbody& rb = Dynamic(body);
    rb.useGravity = false;
    rb.drag = c.drag;
    body.AddComponent<Pusher>().push = {c.push, 0, 0};
    Step(600);
    // v = (v + push) / (1 + drag dt) settles at push / (drag dt).
    EXPECT_NEAR(rb.velocity().x, c.push / (c.drag * kStep), 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

TEST_P(SteadySpeedTest, TravelsPerSecondWhatItsVelocitySays) {
    const DragCase c = GetParam();
    GameObject& body = Ball("Body", {0, 50, 0});
    Rigidbody& rb = Dynamic(body);
    rb.useGravity = false;
    rb.drag = c.drag;
    body.AddComponent<Pusher>().push = {c.push, 0, 0};
    Step(600);
    const float before = body.transform().position().x;
    Step(50);
    const float travelled = body.transform().position().x - before;
    EXPECT_NEAR(travelled / rb.velocity().x, 1.0f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Pushes, SteadySpeedTest,
                         ::testing::Values(DragCase{0.3f, 6.5f}, DragCase{0.7f, 6.5f}, DragCase{0.05f, 1.4f},
                                           DragCase{1.0f, 20.0f}));

TEST_F(RigidbodyTest, DragSlowsAFreeBodyStepByStep) {
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    rb.drag = 5.0f;
    rb.SetVelocity({2, 0, 0});
    Step(3);
    EXPECT_NEAR(rb.velocity().x, 2.0f / std::pow(1.0f + 5.0f * kStep, 3.0f), 1e-5f);
}

TEST_F(RigidbodyTest, BodyAtRestOnTheFloorStaysAtRest) {
    GameObject& box = Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
    Rigidbody& rb = Dynamic(box);
    Step(300);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(box.transform().position().x, 3.0f, 1e-3f);
    EXPECT_LT(glm::length(rb.velocity()), 1e-3f);
    EXPECT_LT(Angle(box.transform().rotation(), kIdentity), 0.5f);
}

TEST_F(RigidbodyTest, FallsUnderGravityOnlyWhenAsked) {
    Rigidbody& falling = Dynamic(Ball("Falling", {0, 50, 0}));
    Rigidbody& floating = Dynamic(Ball("Floating", {5, 50, 0}));
    floating.useGravity = false;
    Step(50);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(floating.gameObject().transform().position().y, 50.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyIsNotMovedByContacts) {
    GameObject& platform = Box("Platform", {0, 2, 0}, {4, 0.5f, 4});
    Rigidbody& kinematic = Dynamic(platform);
    kinematic.isKinematic = true;
    GameObject& crate = Box("Crate", {0, 4, 0}, {1, 1, 1});
    Dynamic(crate).mass = 500.0f;
    Step(150);
    EXPECT_EQ(platform.transform().position(), Vec3(0, 2, 0));
    EXPECT_NEAR(crate.transform().position().y, 2.75f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndCarriesWhatLiesOnIt) {
    GameObject& platform = Box("Platform", {0, 1, 0}, {4, 0.5f, 4});
    Dynamic(platform).isKinematic = true;
    GameObject& crate = Box("Crate", {0, 1.75f, 0}, {1, 1, 1});
    Dynamic(crate);
    Step(20);
    for (int i = 0; i < 50; ++i) {
        platform.transform().Translate({0, 0.02f, 0}, Space::World);
        Step();
    }
    EXPECT_NEAR(crate.transform().position().y, 2.75f, 0.05f);
}

struct SpinCase {
    bool frozen;
    bool expectTurned;
};

class RotationLockTest : public PhysicsTestWorld, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RotationLockTest, OffCentreHitTurnsOnlyAnUnlockedBody) {
    GameObject& target = Box("Target", {0, 5, 0}, {1, 1, 3});
    Rigidbody& rb = Dynamic(target);
    rb.useGravity = false;
    rb.freezeRotation = GetParam().frozen;
    GameObject& bullet = Ball("Bullet", {-3, 5, 1.2f}, 0.3f);
    Rigidbody& shot = Dynamic(bullet);
    shot.mass = 5.0f;
    shot.useGravity = false;
    shot.SetVelocity({10, 0, 0});
    Step(40);
    const float turned = Angle(target.transform().rotation(), kIdentity);
    if (GetParam().expectTurned) {
        EXPECT_GT(turned, 5.0f);
    } else {
        EXPECT_LT(turned, 1e-3f);
        EXPECT_EQ(rb.angularVelocity(), Vec3(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, RotationLockTest, ::testing::Values(SpinCase{true, false}, SpinCase{false, true}));

struct ForceCase {
    ForceMode mode;
    float mass;
    Vec3 applied;
    Vec3 expectedVelocity;  // after one step without gravity
};

class ForceModeTest : public PhysicsTestWorld, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByItsRule) {
    const ForceCase c = GetParam();
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    rb.mass = c.mass;
    Step();
    rb.AddForce(c.applied, c.mode);
    Step();
    EXPECT_NEAR(glm::length(rb.velocity() - c.expectedVelocity), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 2.0f, {10, 0, 0}, {10 / 2.0f * 0.02f, 0, 0}},
                                           ForceCase{ForceMode::Acceleration, 2.0f, {10, 0, 0}, {10 * 0.02f, 0, 0}},
                                           ForceCase{ForceMode::Impulse, 2.0f, {10, 0, 0}, {5, 0, 0}},
                                           ForceCase{ForceMode::VelocityChange, 2.0f, {10, 0, 0}, {10, 0, 0}}));

TEST_F(RigidbodyTest, AngularAccelerationSpinsAtItsRateWhateverTheMass) {
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    rb.mass = 40.0f;
    Step();
    rb.AddTorque({0, 3, 0}, ForceMode::Acceleration);
    Step();
    EXPECT_NEAR(rb.angularVelocity().y, 3.0f * kStep, 1e-5f);
}

TEST_F(RigidbodyTest, VelocitySurvivesDisableAndEnable) {
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    rb.SetVelocity({1, 2, 3});
    rb.SetEnabled(false);
    EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
    rb.SetEnabled(true);
    EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
}

TEST_F(RigidbodyTest, ComesToSleepAndWakesWhenPushed) {
    Rigidbody& rb = Dynamic(Box("Crate", {0, 0.5f, 0}, {1, 1, 1}));
    Step(200);
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb.IsSleeping());
    Step();
    EXPECT_GT(rb.gameObject().transform().position().y, 0.5f);
}

}  // namespace
}  // namespace engine::test
