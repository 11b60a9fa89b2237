// The gait clips played on the ninja body: while a foot is planted it must slide back against the
// hips at the speed the body travels when the game plays that clip, or the ninja skates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NinjaContent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipFile.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/HeroMotor.h"

namespace kurokumo::test {
namespace {

// The hero prefab's motor: its defaults with whatever the prefab sets on top.
nlohmann::json PrefabMotor() {
    std::ifstream file(kContent + "/resources/Ninja.json");
    const nlohmann::json prefab = nlohmann::json::parse(file, nullptr, false);
    EXPECT_FALSE(prefab.is_discarded()) << "resources/Ninja.json";
    if (!prefab.is_discarded()) {
        for (const auto& component : prefab.at("objects").at(0).at("components")) {
            if (component.value("type", "") == "HeroMotor") return component;
        }
    }
    ADD_FAILURE() << "resources/Ninja.json has no HeroMotor";
    return nlohmann::json::object();
}

// Grounded, the motor adds its push p to the velocity every physics step and the drag divides the
// velocity by 1 + k (k = drag × step) before the body moves, so the body settles at p / k.
float HeroTravel(float HeroMotor::*push, const char* field) {
    const HeroMotor defaults;
    const nlohmann::json motor = PrefabMotor();
    const float p = motor.value(field, defaults.*push);
    const float k = motor.value("groundDrag", defaults.groundDrag) * engine::Time{}.fixedDeltaTime;
    return p / k;
}

struct GaitCase {
    const char* clipSet;
    const char* clip;
    float (*travel)();  // units per second the body travels while the game plays the clip
    float playback;     // the factor the game plays the clip at
};

void PrintTo(const GaitCase& c, std::ostream* out) { *out << c.clipSet << " " << c.clip; }

struct FootSample {
    float height;   // above the ground
    float forward;  // ahead of the hips
};

// One ninja body under an object with a clip player holding the case's clip set.
class GaitStrideTest : public NinjaContent, public ::testing::WithParamInterface<GaitCase> {
protected:
    void SetUp() override {
        const GaitCase& c = GetParam();
        ninja = LoadNinja(std::string(c.clipSet) == "hero" ? "NinjaBody" : "EnemyNinjaBody");
        ASSERT_NE(ninja, nullptr);
        const engine::ClipFileLoad load =
            engine::ClipFile::Load(kContent + "/clips/" + c.clipSet + "/" + c.clipSet + ".json");
        ASSERT_TRUE(load) << load.error;
        player = &ninja->AddComponent<engine::ClipPlayer>();
        player->AddClips(load.clips);
        state = (*player)[c.clip];
        ASSERT_NE(state, nullptr) << c.clip;
    }

    // A foot at `samples` + 1 even moments of one cycle.
    std::vector<FootSample> FootPath(const char* footName, int samples) {
        const engine::Transform* foot = ninja->transform().FindDeep(footName);
        const engine::Transform* hips = ninja->transform().FindDeep("root");
        EXPECT_TRUE(foot && hips) << footName;
        std::vector<FootSample> path;
        for (int i = 0; foot && hips && i <= samples; ++i) {
            player->Play(GetParam().clip);
            state->speed = 0.0f;
            state->time = state->length() * static_cast<float>(i) / static_cast<float>(samples);
            engine.Frame(0.02);
            path.push_back({foot->position().y, foot->position().z - hips->position().z});
        }
        return path;
    }

    engine::GameObject* ninja = nullptr;
    engine::ClipPlayer* player = nullptr;
    engine::AnimationState* state = nullptr;
};

TEST_P(GaitStrideTest, PlantedFootSlidesBackAtTheTravelSpeed) {
    const GaitCase& c = GetParam();
    const float travel = c.travel();
    for (const char* footName : {"foot_L", "foot_R"}) {
        constexpr int kSamples = 120;
        constexpr float kPlanted = 0.008f;  // units above its lowest that a foot counts as on the ground
        const std::vector<FootSample> path = FootPath(footName, kSamples);
        ASSERT_EQ(path.size(), kSamples + 1u);
        const float lowest =
            std::min_element(path.begin(), path.end(), [](auto& a, auto& b) { return a.height < b.height; })->height;
        const float step = state->length() / kSamples / c.playback;  // s of game time between samples
        std::vector<float> speeds;
        for (int i = 0; i < kSamples; ++i) {
            if (path[i].height < lowest + kPlanted && path[i + 1].height < lowest + kPlanted) {
                speeds.push_back((path[i].forward - path[i + 1].forward) / step);
            }
        }
        ASSERT_GE(speeds.size(), kSamples / 8u) << footName << " is hardly ever planted";
        std::sort(speeds.begin(), speeds.end());
        const auto share = [&](float s) { return speeds[static_cast<std::size_t>(s * static_cast<float>(speeds.size() - 1))]; };
        EXPECT_NEAR(share(0.5f), travel, 0.03f * travel) << footName;
        // A foot that sticks for part of its stance and skates for the rest can still have the
        // right median; only the moments around touch-down and lift-off may stray.
        EXPECT_NEAR(share(0.1f), travel, 0.05f * travel) << footName << " slow in much of its stance";
        EXPECT_NEAR(share(0.9f), travel, 0.05f * travel) << footName << " fast in much of its stance";
    }
}

// Walking, sneaking and backing up.
float Walk() { return HeroTravel(&HeroMotor::walkSpeed, "walkSpeed"); }
float Run() { return HeroTravel(&HeroMotor::speed, "speed"); }
float Sprint() { return HeroTravel(&HeroMotor::sprintSpeed, "sprintSpeed"); }
float EnemyChase() { return 3.0f; }  // half an enemy's maxForwardSpeed of 6

INSTANTIATE_TEST_SUITE_P(
    Cycles, GaitStrideTest,
    ::testing::Values(GaitCase{"hero", "walk", Walk, 1.05f},
                      GaitCase{"hero", "jogging", Run, 1.05f},
                      GaitCase{"hero", "sneak", Walk, 1.0f},
                      GaitCase{"hero", "balance_walk", Walk, 1.0f},
                      GaitCase{"hero", "balance_jogging", Run, 1.0f},
                      GaitCase{"hero", "sword_walk", Walk, 1.0f},
                      GaitCase{"hero", "sword_jogging", Run, 1.0f},
                      // Played by no routine; it is a sprint, at the speed the run clip takes for one.
                      GaitCase{"hero", "run2", Sprint, 1.5f},
                      GaitCase{"enemy", "Run", EnemyChase, 1.0f}),
    [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
}  // namespace kurokumo::test
