// Level 5's lintel reaches down into the flood: a hero who swims on at the surface is held back,
// one who looks down dives under it into the shrine.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GamePlayLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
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

}  // namespace
}  // namespace kurokumo::test
