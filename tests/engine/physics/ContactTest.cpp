/*
 * Drops, slides and carries colliders into one another and checks which callbacks each side hears,
 * how often, and with what data. The usual pattern is to put a CallbackRecorder on an object, step
 * the world until the meeting must have happened, then read the recorder's counts and last values.
 * Counts are compared exactly, so a pair reported twice, or lost and found again, fails as surely
 * as one that is missed. Some tests destroy or disable objects from inside a callback and check
 * that the rest of the world carries on.
 */
#include <cmath>

#include "CallbackRecorder.h"
#include "engine/core/Log.h"
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

using ContactTest = PhysicsTestWorld;

class DropTest : public PhysicsTestWorld, public ::testing::WithParamInterface<float> {};

// The ball's lowest point starts exactly `height` above the floor, so the impact speed is
// sqrt(2gh): about 9.9 m/s from 5 m. The 200 steps are 4 s, while the longest fall, 12 m, takes
// about 1.6 s.
TEST_P(DropTest, ImpactSpeedMatchesTheFallHeight) {
    const float height = GetParam();
    GameObject& ball = Ball("Ball", {0, 0.5f + height, 0});
    Dynamic(ball);
    auto& recorder = ball.AddComponent<CallbackRecorder>();
    Step(200);
    ASSERT_EQ(recorder.collisions, 1);
    EXPECT_NEAR(glm::length(recorder.relativeVelocity), std::sqrt(2.0f * 9.81f * height),
                0.05f * std::sqrt(2.0f * 9.81f * height));
    // Seen from the ball, the floor comes up at it.
    EXPECT_GT(recorder.relativeVelocity.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Heights, DropTest, ::testing::Values(0.5f, 2.0f, 5.0f, 12.0f));

TEST_F(ContactTest, BothSidesHearOnceAboutThePairWithContactOnTheFloor) {
    GameObject& ball = Ball("Ball", {2, 3, 1});
    Dynamic(ball);
    auto& onBall = ball.AddComponent<CallbackRecorder>();
    auto& onFloor = floor.AddComponent<CallbackRecorder>();
    Step(300);
    EXPECT_EQ(onBall.collisions, 1);
    EXPECT_EQ(onFloor.collisions, 1);
    EXPECT_EQ(onBall.lastOther, "Floor");
    EXPECT_EQ(onFloor.lastOther, "Ball");
    ASSERT_GT(onBall.contactCount, 0);
    // Found one step after touching: within a step's travel of the surface.
    EXPECT_NEAR(onBall.firstContact.point.y, 0.0f, 0.1f);
    EXPECT_NEAR(onBall.firstContact.point.x, 2.0f, 0.02f);
    // Each side gets the normal that points towards itself: up for the ball, down for the floor.
    EXPECT_NEAR(onBall.firstContact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onFloor.firstContact.normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(onBall.firstContact.otherCollider, floor.GetComponent<Collider>());
}

TEST_F(ContactTest, IgnoredLayerPairsPassThroughWhileOthersCollide) {
    floor.SetLayer(9);
    Physics::IgnoreLayerCollision(engine, 8, 9);
    GameObject& ghost = Ball("Ghost", {0, 2, 0});
    ghost.SetLayer(8);
    Dynamic(ghost);
    auto& ghostHears = ghost.AddComponent<CallbackRecorder>();
    GameObject& solid = Ball("Solid", {3, 2, 0});
    Dynamic(solid);
    Step(100);
    // Two seconds of falling take it far below the floor, where a ball that was stopped would rest
    // at 0.5.
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_EQ(ghostHears.collisions, 0);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
    // Asked with the layers swapped: ignoring a pair holds in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(engine, 9, 8));
}

// One layer number is too high and one is negative; each call must log once, and the query must
// answer false for a bad layer too.
TEST_F(ContactTest, IgnoringABadLayerIsReportedAndChangesNothing) {
    Log::Capture log;
    Physics::IgnoreLayerCollision(engine, 40, 1);
    Physics::IgnoreLayerCollision(engine, -1, 1);
    EXPECT_EQ(log.Count("IgnoreLayerCollision"), 2);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(engine, 40, 1));
}

TEST_F(ContactTest, DynamicBodyPassingThroughATriggerEntersAndExitsOnce) {
    GameObject& volume = Box("Volume", {0, 5, 0}, {2, 2, 2});
    volume.GetComponent<Collider>()->isTrigger = true;
    auto& volumeHears = volume.AddComponent<CallbackRecorder>();
    GameObject& ball = Ball("Ball", {-4, 5, 0}, 0.3f);
    Rigidbody& rb = Dynamic(ball);
    rb.useGravity = false;
    // Without gravity it stays level at y = 5. It touches the volume from x = -1.3 to 1.3 and,
    // after 3 s at 4 m/s, is near x = 8, well out the other side.
    rb.SetVelocity({4, 0, 0});
    auto& ballHears = ball.AddComponent<CallbackRecorder>();
    Step(150);
    EXPECT_GT(ball.transform().position().x, 4.0f);
    EXPECT_EQ(volumeHears.triggerEnters, 1);
    EXPECT_EQ(volumeHears.triggerExits, 1);
    EXPECT_EQ(ballHears.triggerEnters, 1);
    EXPECT_EQ(ballHears.triggerExits, 1);
    EXPECT_EQ(volumeHears.lastOther, "Ball");
    EXPECT_EQ(volumeHears.collisions, 0);
}

TEST_F(ContactTest, PairsStayTouchingWhileTheirBodySleepsAndAfterItWakes) {
    GameObject& volume = Box("Volume", {0, 1, 0}, {3, 2, 3});
    volume.GetComponent<Collider>()->isTrigger = true;
    auto& volumeHears = volume.AddComponent<CallbackRecorder>();
    GameObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& rb = Dynamic(crate);
    auto& crateHears = crate.AddComponent<CallbackRecorder>();
    Step(200);
    ASSERT_TRUE(rb.IsSleeping());
    // Wakes the crate with a nudge too small to carry it out: at 0.5 m/s it moves at most 0.5 m in
    // the 50 steps, and the volume reaches 1.5 m from its centre. Sleeping and waking must
    // therefore add no second enter or collision and no exit.
    rb.AddForce({0.5f, 0, 0}, ForceMode::VelocityChange);
    Step(50);
    EXPECT_EQ(volumeHears.triggerEnters, 1);
    EXPECT_EQ(volumeHears.triggerExits, 0);
    EXPECT_EQ(crateHears.collisions, 1);
}

TEST_F(ContactTest, KinematicTriggerSphereOnAMovingObjectSeesStaticVolumes) {
    GameObject& water = Box("Water", {0, 10, 0}, {10, 4, 10});
    water.SetLayer(4);
    water.GetComponent<Collider>()->isTrigger = true;
    GameObject& camera = Ball("Camera", {0, 20, 0}, 0.2f);
    camera.GetComponent<Collider>()->isTrigger = true;
    Dynamic(camera).isKinematic = true;
    auto& seen = camera.AddComponent<CallbackRecorder>();
    // The water spans y = 8 to 12, so the 0.2 m sphere first overlaps it at y = 12 and is still
    // inside at the last position, 10.25. One step per position lets the world see each move.
    for (float y = 20.0f; y > 10.0f; y -= 0.25f) {
        camera.transform().SetPosition({0, y, 0});
        Step();
    }
    EXPECT_EQ(seen.triggerEnters, 1);
    EXPECT_EQ(seen.triggerExits, 0);
    camera.transform().SetPosition({0, 20, 0});
    Step();
    EXPECT_EQ(seen.triggerExits, 1);
    EXPECT_EQ(seen.lastOther, "Water");
}

// The volume overlaps the floor from the start, but neither object has a Rigidbody, and such a
// pair raises no trigger callback.
TEST_F(ContactTest, TriggerBetweenTwoStaticCollidersStaysSilent) {
    GameObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2});
    volume.GetComponent<Collider>()->isTrigger = true;
    auto& hears = volume.AddComponent<CallbackRecorder>();
    Step(5);
    EXPECT_EQ(hears.triggerEnters, 0);
}

TEST_F(ContactTest, ObjectDestroyedInItsOwnCallbackLeavesTheWorldCleanly) {
    GameObject& ball = Ball("Ball", {0, 2, 0});
    Dynamic(ball);
    ball.AddComponent<CallbackRecorder>().destroySelfOnContact = true;
    auto& onFloor = floor.AddComponent<CallbackRecorder>();
    GameObject& other = Ball("Other", {0, 4, 0});
    Dynamic(other);
    Step(200);
    EXPECT_EQ(engine.scene().Find("Ball"), nullptr);
    // One collision from each ball: the floor hears about the first even though that ball destroys
    // itself in its own callback. The second starts 2 m higher, lands later and comes to rest as
    // usual.
    EXPECT_EQ(onFloor.collisions, 2);
    EXPECT_NEAR(other.transform().position().y, 0.5f, 0.02f);
}

// Whichever side is called first, its destruction must not keep the other from getting its own
// callback, or one of the two would still be found.
TEST_F(ContactTest, BothSidesOfAPairMayDestroyThemselvesInTheSameCallback) {
    GameObject& coin = Box("Coin", {0, 1, 0}, {1, 1, 1});
    coin.GetComponent<Collider>()->isTrigger = true;
    coin.AddComponent<CallbackRecorder>().destroySelfOnContact = true;
    GameObject& ball = Ball("Ball", {0, 4, 0});
    Dynamic(ball);
    ball.AddComponent<CallbackRecorder>().destroySelfOnContact = true;
    Step(100);
    EXPECT_EQ(engine.scene().Find("Coin"), nullptr);
    EXPECT_EQ(engine.scene().Find("Ball"), nullptr);
}

// Turns off the trigger it touched, while the other side's callbacks are still to come.
class TriggerSwitch : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(ContactTest, ColliderDisabledInsideACallbackStillLetsTheOtherSideHear) {
    GameObject& gate = Box("Gate", {0, 1, 0}, {1, 1, 1});
    gate.GetComponent<Collider>()->isTrigger = true;
    auto& gateHears = gate.AddComponent<CallbackRecorder>();
    GameObject& ball = Ball("Ball", {0, 4, 0});
    Dynamic(ball);
    ball.AddComponent<TriggerSwitch>();
    Step(100);
    EXPECT_EQ(gateHears.triggerEnters, 1);
    // Disabling the collider ends the overlap without an exit being reported to the gate.
    EXPECT_EQ(gateHears.triggerExits, 0);
    EXPECT_FALSE(gate.GetComponent<Collider>()->enabled());
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, ColliderRidingOnARigidbodyReportsToBothObjects) {
    GameObject& hero = Ball("Hero", {0, 3, 0});
    Dynamic(hero).isKinematic = true;
    auto& heroHears = hero.AddComponent<CallbackRecorder>();
    GameObject& sword = engine.scene().CreateObject("Sword", &hero.transform());
    // Puts the blade's centre at x = 3, short of the enemy's near face at 5.5. The sword has no
    // Rigidbody of its own, so its collider belongs to the hero's.
    sword.transform().SetLocalPosition({3, 0, 0});
    auto& blade = sword.AddComponent<BoxCollider>();
    blade.isTrigger = true;
    auto& swordHears = sword.AddComponent<CallbackRecorder>();
    Box("Enemy", {6, 3, 0}, {1, 1, 1});
    Step();
    EXPECT_EQ(swordHears.triggerEnters, 0);
    EXPECT_EQ(blade.attachedRigidbody(), hero.GetComponent<Rigidbody>());
    // Carries the blade's centre to x = 5.5, onto the enemy's face. The hero's own sphere reaches
    // only x = 3, so the enter it hears must come from the blade.
    hero.transform().SetPosition({2.5f, 3, 0});
    Step();
    EXPECT_EQ(swordHears.triggerEnters, 1);
    EXPECT_EQ(heroHears.triggerEnters, 1);
    EXPECT_EQ(swordHears.lastOther, "Enemy");
}

}  // namespace
}  // namespace engine::test
