#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

using PhysicsWorldTest = PhysicsTestWorld;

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

}  // namespace
}  // namespace engine::test
