// Catching climbable objects: from standing, from a jump and from hanging, for every kind of
// edge; the reach of the climb sweep and the short-or-long rule of a reach from hanging.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ClimbRig.h"
#include "engine/physics/Physics.h"

namespace kurokumo::test {
namespace {

using Texts = std::vector<std::string>;

struct EdgeKind {
    const char* name;
    bool overhang;         // the hero hangs under an overhang on arrival from standing or hanging
    bool overhangFromAir;  // ... and on arrival from the air
};

const EdgeKind kEdgeKinds[] = {
    {"climbObject", false, false},
    {"climbObjectTop", false, false},
    // Caught from the air, a plain overhang edge is hung from as any edge; a top one is not.
    {"climbObjectOh", true, false},
    {"climbObjectTopOh", true, true},
};

class ClimbCatchTest : public ClimbRig {
  protected:
    // The texts from the arrival at a caught edge to hanging from it.
    static Texts Arrival(bool overhang) { return overhang ? Texts{"Overhang", "Edge"} : Texts{"Edge"}; }

    void ExpectHangingFrom(const engine::GameObject& edge) {
        ASSERT_EQ(climb->held(), &edge.transform());
        EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
        EXPECT_TRUE(climb->isClimbing);
        const engine::Vec3 local = Local();
        EXPECT_NEAR(local.x, 0.0f, 0.02f);
        EXPECT_NEAR(local.y, -kH, 0.02f);
        EXPECT_NEAR(local.z, -kW, 0.02f);
        // Turned to the edge: facing into the wall.
        EXPECT_NEAR(glm::dot(hero->transform().forward(), edge.transform().forward()), 1.0f, 1e-4f);
    }

    // Puts the hero in the air, at the top of a jump 1.5 m high, and runs until he falls.
    void Airborne() {
        hero->transform().SetPosition({0, kAirborneHeight, 0});
        Run(1);
        ASSERT_FALSE(motor->grounded);
    }
    static constexpr float kAirborneHeight = 1.5f;  // m

    // How far the climb sweep of a hanging hero travels before it touches something.
    float SweepTravel() {
        const engine::Transform& self = hero->transform();
        const engine::Vec3 hands = self.position() + self.up() * kH;
        engine::RaycastHit hit;
        if (!engine::Physics::CapsuleCast(engine, hands + self.forward(), hands - self.forward(), climb->checkRadius,
                                          self.up(), hit, climb->checkDistance, climb->climbLayers)) {
            return -1.0f;
        }
        return hit.distance;
    }
    // Puts `edge` where the sweep from the hands travels `travel` (no further) before touching it.
    void PlaceAtTravel(engine::GameObject& edge, float travel) {
        for (int pass = 0; pass < 6; ++pass) {
            const float now = SweepTravel();
            ASSERT_GT(now, 0.0f) << "the sweep does not reach " << edge.name();
            if (now <= travel && now > travel - 1e-4f) return;
            const float nudge = now > travel && now - travel < 1e-5f ? 2e-5f : now - travel;
            edge.transform().SetPosition(edge.transform().position() - engine::Vec3(0, nudge, 0));
            Run(1);  // the physics world takes the new pose at its next step
        }
        FAIL() << "could not place " << edge.name() << " at a travel of " << travel;
    }
};

enum class Approach { Standing, FromTheAir, FromHanging };

class ClimbEdgeKindTest : public ClimbCatchTest,
                          public ::testing::WithParamInterface<std::tuple<EdgeKind, Approach>> {};

TEST_P(ClimbEdgeKindTest, EveryEdgeIsCaughtAndHungFrom) {
    const auto [kind, approach] = GetParam();
    Texts expected;
    bool overhang = kind.overhang;
    engine::GameObject* edge = nullptr;
    switch (approach) {
        case Approach::Standing:
            edge = &Edge(kind.name, {0, 3.5f, 1});
            expected = {"WallJump"};
            break;
        case Approach::FromTheAir:
            // 0.25 m above the top of the sweep's start at the top of the jump.
            edge = &Edge(kind.name, {0, kAirborneHeight + kH + 0.4f + 0.3f, 1});
            Airborne();
            expected = {"Catch"};
            overhang = kind.overhangFromAir;
            break;
        case Approach::FromHanging:
            HangFrom(Edge("climbObject", {0, 3.0f, 1}));
            edge = &Edge(kind.name, {0, 5.0f, 1});
            expected = {"Prepare", "Climb"};
            break;
    }
    HoldE();
    ASSERT_GT(RunUntilText(expected.back(), 60), 0);
    EXPECT_EQ(anim->mainState, MainState::Climbing);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(motor->canMove);
    ReleaseE();
    Run(overhang ? 200 : 80);
    for (const std::string& text : Arrival(overhang)) expected.push_back(text);
    EXPECT_EQ(texts, expected);
    ExpectHangingFrom(*edge);
}

std::string KindAndApproach(const ::testing::TestParamInfo<std::tuple<EdgeKind, Approach>>& info) {
    static const char* const kApproaches[] = {"Standing", "FromTheAir", "FromHanging"};
    return std::string(std::get<0>(info.param).name) + kApproaches[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EdgeKinds, ClimbEdgeKindTest,
                         ::testing::Combine(::testing::ValuesIn(kEdgeKinds),
                                            ::testing::Values(Approach::Standing, Approach::FromTheAir,
                                                              Approach::FromHanging)),
                         KindAndApproach);

TEST_F(ClimbCatchTest, FromTheAirTheSweepReachesOnlyAShortWay) {
    // 0.6 m above the top of the sweep's start in the air: out of its reach of 0.3 there, and in
    // the standing reach of 3.
    Edge("climbObject", {0, kAirborneHeight + kH + 0.4f + 0.65f, 1});
    Airborne();
    HoldE();
    // Let go of E before the ground is in reach of the motor's ray.
    for (int frame = 0; frame < 150 && Position().y > 0.8f; ++frame) Run(1);
    ReleaseE();
    Run(40);
    ASSERT_TRUE(motor->grounded);
    Run(1);
    EXPECT_EQ(texts, Texts{}) << "caught from the air";
    HoldE();
    EXPECT_GT(RunUntilText("WallJump", 5), 0) << "not caught from standing";
}

TEST_F(ClimbCatchTest, SwimmingTheSweepReachesAsFarAsStanding) {
    Edge("climbObject", {0, kAirborneHeight + kH + 0.4f + 0.65f, 1});
    swim->isSwimming = true;  // as the swim component has it in water
    Airborne();
    HoldE();
    Run(1);
    EXPECT_EQ(texts, Texts{"Catch"});
}

TEST_F(ClimbCatchTest, NothingIsCaughtWithoutEOrWhileClimbingIsOff) {
    Edge("climbObject", {0, 3.5f, 1});
    Run(30);
    EXPECT_EQ(texts, Texts{});
    climb->canClimb = false;  // as during a ragdoll
    HoldE();
    Run(30);
    EXPECT_EQ(texts, Texts{});
    EXPECT_FALSE(climb->isClimbing);
    climb->canClimb = true;
    Run(1);
    EXPECT_EQ(texts, Texts{"WallJump"});
}

// A reach from hanging that travels 1 or less before touching the next edge is a short one.
struct Reach {
    float travel;  // m
    const char* windUp;
    int windUpFrames;  // until the reach goes on, E held
};

class ClimbReachTest : public ClimbCatchTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(ClimbReachTest, TheTravelOfTheSweepPicksTheWindUp) {
    const Reach reach = GetParam();
    HangFrom(Edge("climbObject", {0, 3.0f, 1}));
    engine::GameObject& upper = Edge("climbObject", {0, 3.0f + reach.travel + 0.45f + 0.05f, 1});
    Run(1);
    PlaceAtTravel(upper, reach.travel);
    HoldE();
    Run(1);
    ASSERT_EQ(texts, Texts{reach.windUp});
    EXPECT_EQ(climb->held(), &upper.transform());
    Run(reach.windUpFrames - 2);
    EXPECT_EQ(texts.size(), 1u) << "went on before the wind-up ended";
    Run(2);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], std::string(reach.windUp) == "PreShort" ? "Short" : "Climb");
    Run(80);
    EXPECT_EQ(climb->held(), &upper.transform());
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
}

const Reach kReaches[] = {
    {0.8f, "PreShort", 38},
    {1.0f, "PreShort", 38},
    {1.01f, "Prepare", 45},
    {1.5f, "Prepare", 45},
};

INSTANTIATE_TEST_SUITE_P(Travels, ClimbReachTest, ::testing::ValuesIn(kReaches));

TEST_F(ClimbCatchTest, TheHeldEdgeIsNeverCaughtAgain) {
    // Back to hanging while still at the foot of the edge (the unstuck reset): the sweep from the
    // ground meets the held edge itself, which is not an edge to catch.
    Edge("climbObject", {0, 3.5f, 1});
    HoldE();
    ASSERT_GT(RunUntilText("WallJump", 5), 0);
    climb->resetNinjaClimb();
    Run(10);
    EXPECT_EQ(texts, Texts{"WallJump"});
}

}  // namespace
}  // namespace kurokumo::test
