/*
 * Drives a capsule controller through small worlds of boxes and checks where its feet end up,
 * whether it is grounded and what a raycast sees of it. Walk steps the world before each move and
 * adds 2 m/s downwards, which keeps pressing the controller onto the ground; 100 of its steps are
 * 2 s.
 */
#include "CharacterControllerWorld.h"

namespace engine::test {
namespace {

using CharacterControllerTest = CharacterControllerWorld;

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndIsGroundedThere) {
    CharacterController& ninja = Ninja({0, 2, 0});
    ninja.Move({0, -0.5f, 0});
    EXPECT_FALSE(ninja.isGrounded());
    for (int i = 0; i < 20; ++i) ninja.Move({0, -0.5f, 0});
    EXPECT_TRUE(ninja.isGrounded());
    EXPECT_NEAR(Feet(ninja).y, 0.0f, 0.03f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItRunsInto) {
    Box("Wall", {0, 1, 3}, {20, 2, 1});
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, {2, 0, 4}, 100);
    // The wall's near face is at z = 3 - 0.5 = 2.5. Sliding keeps the 2 m/s along x, nearly 4 m in
    // 2 s.
    EXPECT_LT(Feet(ninja).z + ninja.radius, 2.5f + 1e-3f);
    EXPECT_GT(Feet(ninja).z, 2.0f);
    EXPECT_GT(Feet(ninja).x, 3.5f);
    EXPECT_TRUE(ninja.isGrounded());
}

struct StepCase {
    float stepHeight;  // m
    bool climbs;
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsOnlyStepsUpToItsOffset) {
    const StepCase c = GetParam();
    // The near face is at z = 2, so a blocked controller stops with its feet near 2 - 0.4 = 1.6.
    Box("Step", {0, c.stepHeight / 2, 4}, {10, c.stepHeight, 4});
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, {0, 0, 3}, 100);
    if (c.climbs) {
        EXPECT_NEAR(Feet(ninja).y, c.stepHeight, 0.03f);
        EXPECT_GT(Feet(ninja).z, 3.0f);
    } else {
        EXPECT_NEAR(Feet(ninja).y, 0.0f, 0.03f);
        EXPECT_LT(Feet(ninja).z, 2.0f - ninja.radius + 0.01f);
    }
    EXPECT_TRUE(ninja.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true}, StepCase{0.6f, false},
                                           StepCase{1.5f, false}));

TEST_F(CharacterControllerTest, ReportsTheVelocityOfItsLastMove) {
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, {3, 0, 0}, 10);
    EXPECT_NEAR(ninja.velocity().x, 3.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, IsSeenByQueriesAndTriggers) {
    CharacterController& ninja = Ninja({0, 0, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {-5, 1, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, &ninja);
    // 5 m to the capsule's axis less its 0.4 m radius.
    EXPECT_NEAR(hit.distance, 4.6f, 0.02f);
}

TEST_F(CharacterControllerTest, IgnoredLayersDoNotBlockIt) {
    GameObject& beam = Box("Beam", {0, 1, 3}, {20, 2, 1});
    beam.SetLayer(9);
    CharacterController& ninja = Ninja({0, 0, 0});
    ninja.gameObject().SetLayer(8);
    Physics::IgnoreLayerCollision(engine, 8, 9);
    Walk(ninja, {0, 0, 4}, 100);
    // Beyond the beam's far face at z = 3.5, which a blocked walk could not reach.
    EXPECT_GT(Feet(ninja).z, 5.0f);
}

}  // namespace
}  // namespace engine::test
