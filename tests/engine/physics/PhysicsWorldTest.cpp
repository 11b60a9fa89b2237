#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

using PhysicsWorldTest = PhysicsTestWorld;

// Turns its object about its own up axis every frame, as the hero's mouse turn does.
class Turner : public Component {
public:
    float rate = 50.0f;  // degrees/s
    void Update() override { transform().RotateAround(transform().position(), transform().up(), rate * time().deltaTime); }
};

// Puts its object somewhere else once, in the Update of the given frame.
class Teleporter : public Component {
public:
    int frame = 0;
    Vec3 to{0.0f};
    void Update() override {
        if (++seen_ == frame) transform().SetPosition(to);
    }

private:
    int seen_ = 0;
};

// Two interpolated bodies gliding side by side at 1 m/s, one step per 1/60 s frame (some frames
// have no physics step).
class InterpolatedPairTest : public PhysicsTestWorld {
protected:
    InterpolatedPairTest() : moved(Glider("Moved", 0.0f)), twin(Glider("Twin", 5.0f)) {}
    GameObject& Glider(const std::string& name, float z) {
        GameObject& object = Ball(name, {0, 50, z});
        Rigidbody& rb = Dynamic(object);
        rb.useGravity = false;
        rb.interpolate = true;
        rb.SetVelocity({1, 0, 0});
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60.0);
    }
    GameObject& moved;
    GameObject& twin;
};

TEST_F(InterpolatedPairTest, ScriptTurnStandsAndLeavesTheTravelAlone) {
    moved.AddComponent<Turner>();
    Frames(60);
    EXPECT_NEAR(Angle(moved.transform().rotation(), kIdentity), 50.0f, 0.1f);
    EXPECT_NEAR(moved.transform().position().x, twin.transform().position().x, 1e-4f);
    EXPECT_NEAR(moved.GetComponent<Rigidbody>()->velocity().x, 1.0f, 1e-5f);
}

class ScriptMoveTest : public InterpolatedPairTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptMoveTest, ScriptMoveStandsWithOrWithoutAStepInItsFrame) {
    auto& teleporter = moved.AddComponent<Teleporter>();
    teleporter.frame = GetParam();
    teleporter.to = {-20, 50, 0};
    Frames(GetParam());
    EXPECT_EQ(moved.transform().position(), Vec3(-20, 50, 0));
    Frames(1);
    // From there it glides on: never back towards where it was.
    EXPECT_NEAR(moved.transform().position().x, -20.0f, 0.04f);
    Frames(30);
    EXPECT_NEAR(moved.transform().position().x, -20.0f + 0.5f, 0.04f);
}

// At 60 fps over 50 Hz steps every sixth frame has no step; frames 3 to 8 cover each phase.
INSTANTIATE_TEST_SUITE_P(FramePhases, ScriptMoveTest, ::testing::Range(3, 9));

// Sends whatever enters its trigger back to a spot, from inside the trigger callback.
class SendBack : public Component {
public:
    Vec3 to{0.0f};
    void OnTriggerEnter(Collider& other) override { other.transform().SetPosition(to); }
};

TEST_F(InterpolatedPairTest, AMoveMadeInATriggerCallbackStands) {
    GameObject& gate = Box("Gate", {1.5f, 50, 0}, {0.5f, 4, 4});
    gate.GetComponent<BoxCollider>()->isTrigger = true;
    gate.AddComponent<SendBack>().to = {-20, 50, 0};
    Frames(60);
    // It glided into the gate once, was sent back and glides on from there, never back to the gate.
    EXPECT_GT(moved.transform().position().x, -20.0f);
    EXPECT_LT(moved.transform().position().x, -19.0f);
    EXPECT_NEAR(moved.GetComponent<Rigidbody>()->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, InterpolatedBodyShowsASmoothPoseBetweenSteps) {
    GameObject& hero = Ball("Hero", {0, 50, 0});
    Rigidbody& rb = Dynamic(hero);
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    rb.interpolate = true;
    rb.SetVelocity({1, 0, 0});
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(1.0 / 60.0);
        // One step behind, blended: the shown x runs with game time, without 50/60 Hz judder.
        if (engine.gameTime() > 0.05) {
            EXPECT_NEAR(hero.transform().position().x, engine.gameTime() - kStep, 1e-3f) << "frame " << frame;
        }
    }
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, DynamicChildOfARotatedParentFallsStraightDownInTheWorld) {
    GameObject& parent = engine.scene().CreateObject("Parent");
    parent.transform().SetPositionAndRotation({5, 0, 0}, EulerToQuat({0, 90, 0}));
    GameObject& child = Ball("Bone", {5, 10, 2});
    child.transform().SetParent(&parent.transform());
    Dynamic(child);
    Step(25);
    EXPECT_NEAR(child.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(child.transform().position().z, 2.0f, 1e-4f);
    EXPECT_LT(child.transform().position().y, 9.0f);
}

TEST_F(PhysicsWorldTest, IdenticalCollidersShareOneShape) {
    const std::size_t before = world.shapeCount();
    for (int i = 0; i < 50; ++i) Box("Crate", {float(i) * 2, 5, 0}, {1, 2, 1});
    Ball("Ball", {0, 10, 0});
    Step();
    EXPECT_EQ(world.shapeCount(), before + 2);
}

TEST_F(PhysicsWorldTest, ColliderChangedAtRunTimeIsPickedUpByTheNextStep) {
    GameObject& box = Box("Grows", {0, 5, 0}, {1, 1, 1});
    Step();
    box.GetComponent<BoxCollider>()->size = {1, 4, 1};
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 7.0f, 0.02f);
    box.GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor.GetComponent<Collider>());
}

TEST_F(PhysicsWorldTest, RigidbodyAddedAfterItsColliderTakesItsShape) {
    GameObject& ball = Ball("Ball", {0, 3, 0});
    Step();
    Dynamic(ball);
    Step(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    ball.GetComponent<Rigidbody>()->SetEnabled(false);
    ball.transform().SetPosition({0, 3, 0});
    Step(10);
    EXPECT_EQ(ball.transform().position().y, 3.0f);
}

TEST_F(PhysicsWorldTest, StaticColliderMovedThroughItsParentIsSeenAndWakesWhatRestsOnIt) {
    GameObject& holder = engine.scene().CreateObject("Holder");
    GameObject& shelf = Box("Shelf", {0, 2, 0}, {4, 0.2f, 4});
    shelf.transform().SetParent(&holder.transform());
    GameObject& crate = Box("Crate", {0, 2.6f, 0}, {1, 1, 1});
    Rigidbody& rb = Dynamic(crate);
    Step(200);
    ASSERT_TRUE(rb.IsSleeping());
    holder.transform().SetPosition({10, 0, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, shelf.GetComponent<Collider>());
    Step(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

// A level of many static colliders is not walked every step, yet a field changed on one of
// them reaches the world within a few steps.
TEST_F(PhysicsWorldTest, FieldChangedOnOneOfManyStaticCollidersIsPickedUp) {
    constexpr int kStatics = 500;
    for (int i = 0; i < kStatics; ++i) Box("Pillar", {static_cast<float>(i % 25) * 3, 5, 10.0f + static_cast<float>(i / 25) * 3}, {1, 1, 1});
    GameObject& grows = Box("Grows", {-10, 5, 0}, {1, 1, 1});
    Step();
    grows.GetComponent<BoxCollider>()->size = {1, 4, 1};
    Step(kStatics / 32);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {-10, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 7.0f, 0.02f);
}

}  // namespace
}  // namespace engine::test
