// Level 5's lintel reaches down into the flood: a hero who swims on at the surface is held back,
// one who looks down dives under it into the shrine. From the rampart the way down to the guards
// is the gatehouse roof and the roofs below it, every drop short enough to land on his feet; a
// fall off the rampart's courtyard side is a ragdoll, and ends the game, while the flood breaks a
// fall off the tower onto the bank below it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GamePlayLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"

namespace kurokumo::test {
namespace {

constexpr float kLintelSouth = 15.0f;  // m from the level's origin, the lintel's faces
constexpr float kLintelNorth = 16.0f;

struct SwimCase {
    const char* name;
    const char* input;
    bool passes;
};

void PrintTo(const SwimCase& swim, std::ostream* out) { *out << swim.name; }

class FloodedShrineTest : public GamePlayLevel, public ::testing::WithParamInterface<SwimCase> {};

TEST_P(FloodedShrineTest, OnlyADiveGetsUnderTheLintel) {
    Start(5, 5);
    Play(GetParam().input);
    Run(450);
    const engine::GameObject* level = engine.scene().Find("Level5");
    ASSERT_NE(level, nullptr);
    const float z = hero->transform().position().z - level->transform().position().z;
    if (GetParam().passes) {
        EXPECT_GT(z, kLintelNorth);
    } else {
        EXPECT_LT(z, kLintelSouth);
        EXPECT_TRUE(hero->GetComponent<HeroSwim>()->isSwimming) << "held back afloat, not stopped short of the water";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FloodedShrineTest,
    ::testing::Values(
        SwimCase{"SwimmingOnAtTheSurface", R"({"steps": [{"frame": 1, "keys": {"W": "down"}, "axes": {"Vertical": 1}}]})",
                 false},
        SwimCase{"LookingDownOnceAfloat",
                 R"({"steps": [{"frame": 1, "keys": {"W": "down"}, "axes": {"Vertical": 1}},
                               {"frame": 218, "axes": {"Mouse Y": -1}}, {"frame": 243, "axes": {"Mouse Y": 0}}]})",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
    const char* name;
    engine::Vec3 from;  // m from the level's origin
    const char* input;
    int frames;
    bool ragdoll;
    float endsAt;  // m above the origin where he stands at the end, when on his feet
};

void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.name; }

class FloodedShrineDropTest : public GamePlayLevel, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FloodedShrineDropTest, LandsOnHisFeetOnlyOnTheWayDown) {
    const DropCase& drop = GetParam();
    Start(5, 5);
    const engine::GameObject* level = engine.scene().Find("Level5");
    ASSERT_NE(level, nullptr);
    hero->transform().SetPosition(level->transform().position() + drop.from);
    Play(drop.input);
    const HeroPhysic* physic = hero->GetComponent<HeroPhysic>();
    bool fell = false;
    for (int frame = 0; frame < drop.frames; ++frame) {
        Run(1);
        fell = fell || physic->isRagdoll;
    }
    EXPECT_EQ(fell, drop.ragdoll);
    if (drop.ragdoll) {
        EXPECT_EQ(manager->state(), GameFlow::GameOver);
    } else {
        EXPECT_EQ(manager->state(), GameFlow::Playing);
        EXPECT_NEAR(hero->transform().position().y - level->transform().position().y, drop.endsAt, 0.1f);
    }
}

constexpr const char* kHoldRight = R"({"steps": [{"frame": 1, "keys": {"D": "down"}, "axes": {"Horizontal": 1}}]})";
constexpr const char* kHoldBack = R"({"steps": [{"frame": 1, "keys": {"S": "down"}, "axes": {"Vertical": -1}}]})";
// He starts facing north; a half turn and he runs south.
constexpr const char* kTurnAndRunSouth = R"({"steps": [{"frame": 1, "axes": {"Mouse X": 10}}, {"frame": 19, "axes": {"Mouse X": 0}},
                                                  {"frame": 20, "keys": {"W": "down"}, "axes": {"Vertical": 1}}]})";

INSTANTIATE_TEST_SUITE_P(
    Levels, FloodedShrineDropTest,
    ::testing::Values(DropCase{"OffTheRampartOntoTheGatehouse", {0.5f, 13.85f, 30.3f}, kHoldRight, 100, false, 10.4f},
                      DropCase{"DownTheRoofsIntoTheCourtyard", {10.25f, 10.45f, 30.3f}, kTurnAndRunSouth, 250, false, 0.0f},
                      DropCase{"OffTheRampartIntoTheCourtyard", {0.5f, 13.85f, 30.3f}, kHoldBack, 200, true, 0.0f},
                      DropCase{"OffTheTowerIntoThePool", {-6.0f, 13.85f, 30.3f}, kHoldBack, 200, false, 2.2f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kurokumo::test
