// What a controller's moves cost in sweeps, and the parts of its motion that depend on how those
// sweeps are spent: where it climbs, where it only slides, and how it finds the ground.
#include <cmath>

#include "CharacterControllerWorld.h"

namespace engine::test {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

class ControllerCostTest : public CharacterControllerWorld {
protected:
    // A ramp rising towards +x at `degrees`, its top face starting at `foot`.
    void Ramp(const Vec3& foot, float degrees) {
        const float angle = degrees * kDegrees;
        const Vec3 along(std::cos(angle), std::sin(angle), 0);
        const Vec3 normal(-std::sin(angle), std::cos(angle), 0);
        GameObject& ramp = Box("Ramp", foot + along * 5.0f - normal * 0.5f, {10, 1, 10});
        ramp.transform().SetRotation(glm::angleAxis(angle, Vec3(0, 0, 1)));
    }
};

struct BudgetCase {
    const char* name;
    bool wall;     // a wall across its way, 2.5 m ahead along z
    Vec3 velocity; // m/s, walking
    std::uint64_t sweeps;
};

std::ostream& operator<<(std::ostream& out, const BudgetCase& c) { return out << c.name; }

class BudgetTest : public ControllerCostTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(BudgetTest, AWalkThatMeetsNoStepTriesNoClimb) {
    const BudgetCase c = GetParam();
    if (c.wall) Box("Wall", {0, 1, 3}, {20, 2, 1});
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, c.velocity, 60);
    const Vec3 before = Feet(ninja);
    const std::uint64_t swept = ninja.sweepCount();
    ninja.Move((c.velocity + Vec3(0, -2, 0)) * kStep);
    EXPECT_EQ(ninja.sweepCount() - swept, c.sweeps);
    // Along the floor (and the wall) at the full speed, not an inch up, down or into the wall.
    EXPECT_NEAR(Feet(ninja).x - before.x, c.velocity.x * kStep, 1e-4f);
    EXPECT_NEAR(Feet(ninja).y, before.y, 1e-4f);
    EXPECT_NEAR(Feet(ninja).z, before.z, 1e-4f);
    EXPECT_TRUE(ninja.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Walks, BudgetTest,
    ::testing::Values(
        // One sweep that meets nothing and the ground probe.
        BudgetCase{"AcrossOpenFloor", false, {3, 0, 0}, 2},
        // The blocked sweep, the slide along the wall, the ground probe.
        BudgetCase{"SlidingAlongAWall", true, {2, 0, 4}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerCostTest, MeetsWhatWasPutInItsWayBeforeTheFirstStep) {
    CharacterController& ninja = Ninja({0, 0, 0});
    GameObject& wall = Box("Wall", {0, 1, 20}, {4, 2, 0.2f});
    wall.transform().SetPosition({0, 1, 1});
    ninja.Move({0, 0, 2});
    EXPECT_LT(Feet(ninja).z, 0.9f - ninja.radius + 1e-3f);
}

struct SunkCase {
    const char* name;
    float sunk;  // m below the floor's top
};

std::ostream& operator<<(std::ostream& out, const SunkCase& c) { return out << c.name; }

class StandingTest : public ControllerCostTest, public ::testing::WithParamInterface<SunkCase> {};

TEST_P(StandingTest, StandsOnAFloorItStartsOnOrSlightlyIn) {
    CharacterController& ninja = Ninja({0, -GetParam().sunk, 0});
    for (int i = 0; i < 50; ++i) {
        Step();
        ninja.Move({0, -2.0f * kStep, 0});
        ASSERT_TRUE(ninja.isGrounded()) << "step " << i;
    }
    EXPECT_GT(Feet(ninja).y, -GetParam().sunk - 1e-4f);
    EXPECT_LT(Feet(ninja).y, ninja.skinWidth + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Depths, StandingTest,
                         ::testing::Values(SunkCase{"Touching", 0.0f}, SunkCase{"SunkFiveMillimetres", 0.005f},
                                           SunkCase{"SunkOneCentimetre", 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeamCase {
    const char* name;
    float headroom;  // m between the top of its head and the underside of the beam
    bool passes;
};

std::ostream& operator<<(std::ostream& out, const BeamCase& c) { return out << c.name; }

class BeamTest : public ControllerCostTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamTest, WalksUnderABeamThatClearsItsHead) {
    const BeamCase c = GetParam();
    Box("Beam", {3, 1.8f + c.headroom + 0.25f, 0}, {1, 0.5f, 10});
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, {3, 0, 0}, 100);
    if (c.passes) {
        EXPECT_GT(Feet(ninja).x, 5.5f);
    } else {
        EXPECT_LT(Feet(ninja).x, 2.5f);
    }
    EXPECT_NEAR(Feet(ninja).y, 0.0f, 0.03f);
    EXPECT_TRUE(ninja.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Headroom, BeamTest,
                         ::testing::Values(BeamCase{"AHandsBreadth", 0.05f, true}, BeamCase{"AtItsEyes", -0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool grounded;
};

std::ostream& operator<<(std::ostream& out, const SlopeCase& c) { return out << c.name; }

class SlopeTest : public ControllerCostTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, IsGroundedOnSlopesUpToItsLimit) {
    // Its top face passes 3 m above the origin, well clear of the floor.
    const float angle = GetParam().degrees * kDegrees;
    Ramp(Vec3(0, 3, 0) - Vec3(std::cos(angle), std::sin(angle), 0) * 5.0f, GetParam().degrees);
    CharacterController& ninja = Ninja({0, 4.5f, 0});
    for (int i = 0; i < 40; ++i) {
        Step();
        ninja.Move({0, -0.1f, 0});
    }
    EXPECT_EQ(ninja.isGrounded(), GetParam().grounded);
    EXPECT_GT(Feet(ninja).y, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 20, true}, SlopeCase{"NearTheLimit", 40, true},
                                           SlopeCase{"TooSteep", 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerCostTest, WalksUpAWalkableRampAtItsFullLevelSpeed) {
    constexpr float kSlope = 20.0f;  // degrees
    Ramp({2, 0, 0}, kSlope);
    CharacterController& ninja = Ninja({0, 0, 0});
    Walk(ninja, {3, 0, 0}, 100);
    // Two metres of floor, then the ramp: 6 m of level travel in 2 s, as on the flat.
    EXPECT_NEAR(Feet(ninja).x, 6.0f, 0.05f);
    EXPECT_NEAR(Feet(ninja).y, (Feet(ninja).x - 2.0f) * std::tan(kSlope * kDegrees), 0.06f);
    EXPECT_TRUE(ninja.isGrounded());
}

}  // namespace
}  // namespace engine::test
