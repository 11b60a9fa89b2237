// The hero's hanging clips posed on his skeleton: his hands hold the edge line, where the climb
// component keeps it (2.12 above his origin, 0.4 ahead of it), reaching up in front of his chest,
// and where a wall runs below the edge his toes rest against it. The catch and the climbs up move
// him while they play, so only their last frame hangs.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "hero/HeroClimb.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

const std::string kContent = KUROKUMO_SOURCE_DIR "/content";

struct HangCase {
    const char* clip;
    bool wallBelow;        // the edge tops a wall the feet rest on (an overhang's does not)
    bool onlyAtEnd = false;  // the clip moves the hero onto the edge and hangs there when it ends
};

void PrintTo(const HangCase& c, std::ostream* out) { *out << c.clip; }

// A part of a bone's body, as the rig gives it: its centre and size in the bone's frame.
struct Part {
    Vec3 center;
    Vec3 size;
};

Vec3 ReadVec3(const nlohmann::json& values) { return {values.at(0), values.at(1), values.at(2)}; }

// The ninja's bones, built from the rig, under an object with the hero's clips.
class ClimbAnimPoseTest : public ::testing::TestWithParam<HangCase> {
protected:
    void SetUp() override {
        std::ifstream file(kContent + "/rig/ninja.json");
        ASSERT_TRUE(file) << "content/rig/ninja.json";
        const nlohmann::json rig = nlohmann::json::parse(file);
        engine::GameObject& ninja = engine.scene().CreateObject("Ninja");
        std::map<std::string, engine::Transform*> bones;
        for (const auto& bone : rig.at("bones")) {
            const std::string name = bone.at("name");
            engine::Transform* parent = bone.at("parent").is_null() ? &ninja.transform() : bones.at(bone.at("parent"));
            bones[name] = &engine.scene().CreateObject(name, parent).transform();
            bones[name]->SetLocalPosition(ReadVec3(bone.at("offset")));
            const auto& part = bone.at("parts").at(0);
            parts[name] = {ReadVec3(part.at("center")), ReadVec3(part.at("size"))};
        }
        this->bones = bones;
        const engine::ClipFileLoad load =
            engine.Service<engine::AnimationSystem>().LoadClips(kContent + "/clips/hero/hero.json");
        ASSERT_TRUE(load) << load.error;
        player = &ninja.AddComponent<engine::ClipPlayer>();
        player->AddClips(load.clips);
    }

    // The pose with the clip held at `time` s.
    void Pose(const std::string& clip, float time) {
        player->Play(clip);
        engine::AnimationState* state = (*player)[clip];
        state->speed = 0.0f;
        state->time = time;
        engine.Frame(0.02);
    }

    // A point of a bone's first part, in the hero's frame: its centre moved by `share` of its size.
    Vec3 PartPoint(const std::string& bone, const Vec3& share) const {
        const Part& part = parts.at(bone);
        return bones.at(bone)->TransformPoint(part.center + share * part.size);
    }
    Vec3 Grip(const char* side) const { return PartPoint(std::string("hand_") + side, Vec3(0.0f)); }
    Vec3 Toe(const char* side) const { return PartPoint(std::string("foot_") + side, {0, 0, 0.5f}); }
    Vec3 ChestFront() const { return PartPoint("spine2", {0, 0, 0.5f}); }

    engine::Engine engine;
    engine::ClipPlayer* player = nullptr;
    std::map<std::string, engine::Transform*> bones;
    std::map<std::string, Part> parts;
};

TEST_P(ClimbAnimPoseTest, TheHandsHoldTheEdgeLineInFrontOfTheChestAndTheToesRestOnTheWall) {
    const HeroClimb climb;  // where the climb component holds a hanging hero
    const float edgeHeight = climb.heightOffsetToEdge;
    const float wall = climb.offsetToWall;
    const std::string clip = GetParam().clip;
    const float length = (*player)[clip] ? (*player)[clip]->length() : 0.0f;
    ASSERT_GT(length, 0.0f) << "no clip " << clip;
    for (int sample = GetParam().onlyAtEnd ? 10 : 0; sample <= 10; ++sample) {
        // The last sample just inside the end, where a clip that plays once still holds its pose.
        const float time = length * (sample == 10 ? 0.995f : static_cast<float>(sample) / 10.0f);
        Pose(clip, time);
        const Vec3 chest = ChestFront();
        for (const char* side : {"L", "R"}) {
            const Vec3 grip = Grip(side);
            EXPECT_NEAR(grip.y, edgeHeight, 0.04f) << clip << " at " << time << " s: hand " << side;
            EXPECT_NEAR(grip.z, wall, 0.03f) << clip << " at " << time << " s: hand " << side;
            EXPECT_GT(grip.z, chest.z + 0.02f) << clip << " at " << time << " s: hand " << side;
            if (!GetParam().wallBelow) continue;
            const Vec3 toe = Toe(side);
            EXPECT_NEAR(toe.z, wall - 0.03f, 0.04f) << clip << " at " << time << " s: toes " << side;
            EXPECT_GT(toe.y, 0.1f) << clip << " at " << time << " s: toes " << side << " stand on nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hangs, ClimbAnimPoseTest,
    ::testing::Values(HangCase{"climb_hang", true}, HangCase{"climb_idle", true}, HangCase{"climb_hangShort", true},
                      HangCase{"climb_hangL", true}, HangCase{"climb_hangR", true}, HangCase{"climb_edge", true},
                      HangCase{"climb_edgeShort", true}, HangCase{"climb_corner", true},
                      HangCase{"climb_prepare", true}, HangCase{"climb_prepare2", true},
                      HangCase{"climb_prepare3", true}, HangCase{"climb_preShort", true},
                      HangCase{"climb_preShort2", true}, HangCase{"climb_preShort3", true},
                      HangCase{"climb_overhang", false}, HangCase{"climb_overhang2", false},
                      HangCase{"climb_overhang3", false}, HangCase{"climb_preOh", false},
                      HangCase{"climb_catch", true, true}, HangCase{"climb_1", true, true},
                      HangCase{"climb_2", true, true}, HangCase{"climb_3", true, true},
                      HangCase{"climb_short", true, true}, HangCase{"climb_short2", true, true},
                      HangCase{"climb_short3", true, true}),
    [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
}  // namespace kurokumo::test
