/*
 * Checks how a Rigidbody moves: drag, gravity, force modes, kinematic bodies, rotation locks and
 * sleep, then landing, stacking and sliding. Each test places bodies in the fixture's world, sets
 * them up through Rigidbody fields, advances a number of 0.02 s steps and compares the result with
 * a value worked out by formula or from the geometry. Settings are made before the step meant to
 * use them, and pushes added between steps show in the velocity after the next one. The landing
 * tests look at the body after every step, since a body that sank and was pushed out again would
 * look right at the end.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

// Pushes its body by a fixed velocity change every physics step, as the hero motor does.
class Pusher : public Component {
public:
    Vec3 push{0.0f};
    // Looks for the Rigidbody on its own object, so one must be there before the first step.
    // VelocityChange makes the push independent of mass.
    void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->AddForce(push, ForceMode::VelocityChange); }
};

using RigidbodyTest = PhysicsTestWorld;

// A steady push against a drag; the ratio of the two sets the final speed.
struct DragCase {
    float push;  // m/s per step
    float drag;  // 1/s
};

// GoogleTest calls this to describe the parameter when a case fails.
void PrintTo(const DragCase& c, std::ostream* out) { *out << "push " << c.push << " drag " << c.drag; }

class SteadySpeedTest : public PhysicsTestWorld, public ::testing::WithParamInterface<DragCase> {};

// At the settled speed a step changes nothing: v (1 + drag dt) = v + push. With push 0.3 and drag
// 6.5 that gives 0.3 / 0.13, about 2.31 m/s.
TEST_P(SteadySpeedTest, MatchesClosedFormOfDragRuleAndTravelsWhatItsVelocitySays) {
    const DragCase c = GetParam();
    GameObject& body = Ball("Body", {0, 50, 0});
    Rigidbody& rb = Dynamic(body);
    rb.useGravity = false;
    rb.drag = c.drag;
    body.AddComponent<Pusher>().push = {c.push, 0, 0};
    // 12 s is enough even for the weakest drag: at 1.4 the gap to the final speed shrinks by 1.028
    // each step, to less than a millionth after 600 steps.
    Step(600);
    // v = (v + push) / (1 + drag dt) settles at push / (drag dt).
    EXPECT_NEAR(rb.velocity().x, c.push / (c.drag * kStep), 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    // The drag comes before the move, so a second's travel is the velocity, not (1 + drag dt) times it.
    const float before = body.transform().position().x;
    // 50 steps are one second, so metres travelled divided by m/s must be 1. Moving before the
    // drag would give 1.13 for drag 6.5 and 1.028 for drag 1.4, both far outside the tolerance.
    Step(50);
    EXPECT_NEAR((body.transform().position().x - before) / rb.velocity().x, 1.0f, 0.005f);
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
    // Each step divides the speed by 1 + 5 * 0.02 = 1.1, so after three steps 2 m/s has become 2 /
    // 1.331, about 1.503.
    EXPECT_NEAR(rb.velocity().x, 2.0f / std::pow(1.0f + 5.0f * kStep, 3.0f), 1e-5f);
}

TEST_F(RigidbodyTest, BodyAtRestOnTheFloorStaysAtRest) {
    GameObject& box = Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
    Rigidbody& rb = Dynamic(box);
    // The crate starts exactly on the floor, so drift, sinking or tilt over these 6 s would come
    // from the contacts alone.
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
    // One second of gravity. The ball falls about 5 m from 50 m up, so the floor plays no part.
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(floating.gameObject().transform().position().y, 50.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyIsNotMovedByContacts) {
    GameObject& platform = Box("Platform", {0, 2, 0}, {4, 0.5f, 4});
    Rigidbody& kinematic = Dynamic(platform);
    kinematic.isKinematic = true;
    GameObject& crate = Box("Crate", {0, 4, 0}, {1, 1, 1});
    // Heavy on purpose: the platform has to stay exactly where it was, which the test below
    // compares without a tolerance.
    Dynamic(crate).mass = 500.0f;
    Step(150);
    EXPECT_EQ(platform.transform().position(), Vec3(0, 2, 0));
    // The platform's top is at 2 + 0.25 and the crate's centre 0.5 above it.
    EXPECT_NEAR(crate.transform().position().y, 2.75f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndCarriesWhatLiesOnIt) {
    GameObject& platform = Box("Platform", {0, 1, 0}, {4, 0.5f, 4});
    Dynamic(platform).isKinematic = true;
    GameObject& crate = Box("Crate", {0, 1.75f, 0}, {1, 1, 1});
    Dynamic(crate);
    // Lets the crate settle before the platform starts to move.
    Step(20);
    for (int i = 0; i < 50; ++i) {
        // Moves the transform, not the velocity, by 0.02 m for each 0.02 s step, which is a lift
        // at 1 m/s. After 50 steps the top has risen from 1.25 to 2.25 and the crate's centre
        // should be at 2.75.
        platform.transform().Translate({0, 0.02f, 0}, Space::World);
        Step();
    }
    EXPECT_NEAR(crate.transform().position().y, 2.75f, 0.05f);
}

// Pairs the lock with the outcome, so the free body proves that the hit is hard enough to turn
// something.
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
    // Strikes 1.2 m from the centre of a box that reaches 1.5 m along z. The gap of 2.2 m at 10
    // m/s takes about 11 of the 40 steps, which leaves the rest for turning.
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
        // Exactly zero: a locked body must not even carry a spin that it does not show.
        EXPECT_EQ(rb.angularVelocity(), Vec3(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, RotationLockTest, ::testing::Values(SpinCase{true, false}, SpinCase{false, true}));

// A mode, a mass and the velocity that one application should give.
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
    // Applied once between two steps, so a push that was kept for later steps or used twice would
    // show in the velocity.
    rb.AddForce(c.applied, c.mode);
    Step();
    EXPECT_NEAR(glm::length(rb.velocity() - c.expectedVelocity), 0.0f, 1e-4f);
}

// The same 10 on a 2 kg body gives 0.1 m/s as a force (divided by mass, times dt), 0.2 as an
// acceleration (times dt only), 5 as an impulse (divided by mass only) and 10 as a velocity
// change.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 2.0f, {10, 0, 0}, {10 / 2.0f * 0.02f, 0, 0}},
                                           ForceCase{ForceMode::Acceleration, 2.0f, {10, 0, 0}, {10 * 0.02f, 0, 0}},
                                           ForceCase{ForceMode::Impulse, 2.0f, {10, 0, 0}, {5, 0, 0}},
                                           ForceCase{ForceMode::VelocityChange, 2.0f, {10, 0, 0}, {10, 0, 0}}));

TEST_F(RigidbodyTest, AngularAccelerationSpinsAtItsRateWhateverTheMass) {
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    // Angular drag would take its share of the small spin expected below.
    rb.angularDrag = 0.0f;
    rb.mass = 40.0f;
    Step();
    rb.AddTorque({0, 3, 0}, ForceMode::Acceleration);
    Step();
    // 3 rad/s² over one step is 0.06 rad/s; the mass of 40 must not enter into it.
    EXPECT_NEAR(rb.angularVelocity().y, 3.0f * kStep, 1e-5f);
}

TEST_F(RigidbodyTest, VelocitySurvivesDisableAndEnable) {
    Rigidbody& rb = Dynamic(Ball("Body", {0, 50, 0}));
    rb.useGravity = false;
    rb.SetVelocity({1, 2, 3});
    // No step runs in this test, so the velocity has to be readable at once after each call, while
    // the body is disabled as well.
    rb.SetEnabled(false);
    EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
    rb.SetEnabled(true);
    EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
}

TEST_F(RigidbodyTest, ComesToSleepAndWakesWhenPushed) {
    Rigidbody& rb = Dynamic(Box("Crate", {0, 0.5f, 0}, {1, 1, 1}));
    Step(200);
    EXPECT_TRUE(rb.IsSleeping());
    // The push itself must wake the body, before a step has run. The step after it then has to
    // lift the crate, so the push is not lost in waking.
    rb.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb.IsSleeping());
    Step();
    EXPECT_GT(rb.gameObject().transform().position().y, 0.5f);
}

// ---- Landing and sliding ----

enum class Shape { Box, Ball, Capsule };

// A shape and the height it is dropped from.
struct DropCase {
    const char* name;
    Shape shape;
    float height;  // m of the lowest point above the floor
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

class LandingTest : public PhysicsTestWorld, public ::testing::WithParamInterface<DropCase> {
protected:
    // A body whose lowest point is `bottom` above the floor, and how far its origin lies above
    // that point.
    GameObject& Make(Shape shape, float bottom, float& lift) {
        // Each shape hangs by its origin, so lift is half its height: 0.5 for the crate, the
        // radius for the ball, and 0.9 for a capsule that is 1.8 m from tip to tip.
        switch (shape) {
            case Shape::Box:
                lift = 0.5f;
                return Box("Crate", {0, bottom + lift, 0}, {1, 1, 1});
            case Shape::Ball:
                lift = 0.3f;
                return Ball("Ball", {0, bottom + lift, 0}, 0.3f);
            case Shape::Capsule: {
                lift = 0.9f;
                GameObject& object = engine.scene().CreateObject("Capsule");
                object.transform().SetPosition({0, bottom + lift, 0});
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.radius = 0.3f;
                capsule.height = 1.8f;
                return object;
            }
        }
        // Reached only by a value outside the enum; lift then keeps the caller's value.
        return floor;
    }
};

TEST_P(LandingTest, FastLandingStopsAtTheSurface) {
    const DropCase c = GetParam();
    float lift = 0.0f;
    GameObject& body = Make(c.shape, c.height, lift);
    // Keeps lift valid. A capsule that tipped onto its side would have its origin at 0.3, and the
    // test would read its bottom as -0.6.
    Dynamic(body).freezeRotation = true;
    float previous = c.height;
    for (int step = 0; step < 150; ++step) {
        Step();
        const float bottom = body.transform().position().y - lift;
        // From 15 m the body arrives at about 17 m/s, or 0.34 m per step, so it could end a step
        // deep in the floor unless it is stopped at the surface.
        ASSERT_GE(bottom, -0.01f) << "step " << step;
        // Whatever it sank is pushed out by the next step.
        ASSERT_FALSE(bottom < -0.002f && previous < -0.002f) << "step " << step;
        previous = bottom;
    }
    // previous holds the bottom after the last step. A 15 m fall takes about 1.75 s of the 3 s
    // run, which leaves time to settle.
    EXPECT_NEAR(previous, 0.0f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Drops, LandingTest,
                         ::testing::Values(DropCase{"Box15", Shape::Box, 15}, DropCase{"Ball15", Shape::Ball, 15},
                                           DropCase{"Capsule2_5", Shape::Capsule, 2.5f},
                                           DropCase{"Capsule8", Shape::Capsule, 8},
                                           DropCase{"Capsule15", Shape::Capsule, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// Crates that land, on the floor or on each other, come to rest: none is held in place by the
// landing sweep while the speed it cannot use keeps growing.
struct CrateCase {
    const char* name;
    int count;     // crates dropped one above the other
    float height;  // m, the lowest crate's bottom above the floor
    Vec3 tilt;     // degrees, every crate's starting rotation
};

void PrintTo(const CrateCase& c, std::ostream* out) { *out << c.name; }

class CrateRestTest : public PhysicsTestWorld, public ::testing::WithParamInterface<CrateCase> {};

TEST_P(CrateRestTest, LandedCratesComeToRest) {
    const CrateCase c = GetParam();
    const Vec3 size{0.5f, 0.8f, 0.3f};
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < c.count; ++i) {
        // Each a little off the one below, so a stack topples the way real ones do.
        const float at = static_cast<float>(i);
        // The crate's corners are just under 0.5 m from its centre. The 0.5 therefore keeps the
        // lowest crate at or above the given height at any tilt, and the 1.3 m spacing keeps
        // neighbours from overlapping at the start.
        GameObject& crate = Box("Crate", {0.05f * at, c.height + 0.5f + 1.3f * at, 0}, size);
        crate.transform().SetRotation(EulerToQuat(c.tilt));
        crates.push_back(&Dynamic(crate));
        crates.back()->mass = 10.0f;
    }
    Step(400);
    for (std::size_t i = 0; i < crates.size(); ++i) {
        // Gravity adds about 0.2 m/s in a step, so a crate held in place while its speed builds up
        // passes this limit at once.
        EXPECT_LT(glm::length(crates[i]->velocity()), 0.05f) << "crate " << i;
        EXPECT_LT(glm::length(crates[i]->angularVelocity()), 0.05f) << "crate " << i;
        // Lying on its flattest side a crate has its centre at 0.15, so anything under 0.1 has
        // sunk into the floor.
        EXPECT_GT(crates[i]->transform().position().y, 0.1f) << "crate " << i;
    }
}

// Covers single crates from low and high, one landing on a corner, and stacks that fall onto each
// other.
INSTANTIATE_TEST_SUITE_P(Drops, CrateRestTest,
                         ::testing::Values(CrateCase{"FlatFrom2", 1, 2, {0, 0, 0}},
                                           CrateCase{"FlatFrom15", 1, 15, {0, 0, 0}},
                                           CrateCase{"TippedFrom2", 1, 2, {30, 10, 20}},
                                           CrateCase{"StackOfFive", 5, 1.5f, {0, 20, 0}},
                                           CrateCase{"TippedStackOfFive", 5, 1.5f, {15, 40, 25}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a body already touches is left to the contacts; what it falls onto is still met by the sweep.
TEST_F(RigidbodyTest, AFallAlongAWallStillStopsAtTheFloor) {
    // Spans y 0 to 20, so the ball, starting with its bottom at 15, touches the wall from the
    // first step down to the floor.
    Box("Wall", {1.0f, 10, 0}, {1, 20, 4});  // its face at x = 0.5
    GameObject& ball = Ball("Ball", {0.2f, 15.3f, 0}, 0.3f);
    // Without friction, leaning on the wall does not slow the fall.
    ball.GetComponent<Collider>()->friction = 0.0f;
    Rigidbody& rb = Dynamic(ball);
    rb.freezeRotation = true;
    float lowest = 15.0f;
    for (int step = 0; step < 150; ++step) {
        rb.AddForce({2, 0, 0}, ForceMode::Acceleration);  // leaning on the wall all the way down
        Step();
        // Keeps the deepest point of the whole fall, which the final height would not reveal.
        lowest = std::min(lowest, ball.transform().position().y - 0.3f);
    }
    EXPECT_NEAR(ball.transform().position().x, 0.2f, 0.01f);  // against the wall all along
    EXPECT_GE(lowest, -0.01f);
    EXPECT_NEAR(ball.transform().position().y - 0.3f, 0.0f, 0.005f);
}

// A frictionless ball sliding across a floor of flush 1 m tiles, or into a low ledge: the seams
// are flat, the ledge is not.
class FlushSeamTest : public PhysicsTestWorld {
protected:
    // The ball's lowest point is at y = 20, level with a row whose top is 20, so it starts in
    // touch with the tiles. Zero friction and locked rotation leave only the seams to change its
    // speed.
    Rigidbody& Slider(float x, float z) {
        GameObject& ball = Ball("Ball", {x, 20.3f, z}, 0.3f);
        ball.GetComponent<Collider>()->friction = 0.0f;
        Rigidbody& rb = Dynamic(ball);
        rb.freezeRotation = true;
        return rb;
    }
    // Lays a row along z from z0, with each tile's centre half a metre below top. Neighbours share
    // a face without a gap.
    void Tiles(float x, float z0, int count, float top) {
        for (int i = 0; i < count; ++i) Box("Tile", {x, top - 0.5f, z0 + 0.5f + static_cast<float>(i)}, {1, 1, 1});
    }
};

TEST_F(FlushSeamTest, SlidingAcrossFlushTilesKeepsHeightAndSpeed) {
    Tiles(0, 0, 30, 20);
    Rigidbody& rb = Slider(0, 0.5f);
    Step(25);
    // Measured after half a second of settling, so the check compares with the real resting height
    // instead of an ideal 20.3.
    const float level = rb.gameObject().transform().position().y;
    rb.SetVelocity({0, 0, 6});
    // 200 steps at 6 m/s cover 24 m, from z = 0.5 to 24.5. The bound at 29 keeps the ball from
    // running off the row's end at 30.
    for (int step = 0; step < 200 && rb.gameObject().transform().position().z < 29; ++step) {
        Step();
        ASSERT_NEAR(rb.gameObject().transform().position().y, level, 0.001f) << "step " << step;
        ASSERT_NEAR(rb.velocity().z, 6.0f, 0.03f) << "step " << step;
    }
}

TEST_F(FlushSeamTest, ALedgeStopsWhatRunsIntoIt) {
    Tiles(0, 0, 3, 20);
    Tiles(0, 3, 3, 20.02f);  // two centimetres up
    Rigidbody& rb = Slider(0, 0.5f);
    Step(25);
    // Too slow to get over two centimetres: (v_t)^2 / 2g stays below the ledge.
    rb.SetVelocity({0, 0, 0.4f});
    // Unhindered, 8 s at 0.4 m/s would carry the ball to z = 3.7, past the ledge at 3. Turned
    // wholly into height, that speed gives 0.16 / 19.62, about 8 mm, of the 20 mm needed.
    Step(400);
    EXPECT_LT(rb.gameObject().transform().position().z, 3.0f);
}

}  // namespace
}  // namespace engine::test
