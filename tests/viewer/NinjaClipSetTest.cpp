// The hero's and the enemies' clip sets played on the ninja body they are made for: every clip
// their code names is there, moves the body and leaves every bone whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NinjaContent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/BoneTrack.h"
#include "engine/anim/ClipFile.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "hero/MotionSettings.h"

namespace kurokumo::test {
namespace {

// Taken from the table that also holds the hero's wrap modes, so a clip added there is required of
// the clip file without a change here.
std::vector<std::string> HeroClipNames() {
    std::vector<std::string> names;
    for (const MotionSettings::ClipWrap& entry : MotionSettings::clips) names.emplace_back(entry.clip);
    return names;
}

// A file that can't be opened fails the check and yields an empty object, so a caller's `at` then
// throws and ends its test. Malformed text throws from `parse` itself.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    return file ? nlohmann::json::parse(file) : nlohmann::json::object();
}

// Read from the rig file rather than from the loaded body, so SetUp can tell when the body
// template lacks a bone.
std::vector<std::string> RigBones() {
    std::vector<std::string> bones;
    const nlohmann::json rig = ReadJson(kContent + "/rig/ninja.json");
    for (const auto& bone : rig.at("bones")) bones.push_back(bone.at("name"));
    return bones;
}

// One run of the suite. `name` becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct ClipSetCase {
    const char* name;
    const char* clipFolder;  // under content/clips
    const char* body;        // template in content/resources
    std::vector<std::string> required;
};

// A bone's place and turn relative to its parent, not to the world.
struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
};

// One ninja body under an object with a clip player holding the set's clips.
class NinjaClipSetTest : public NinjaContent, public ::testing::WithParamInterface<ClipSetCase> {
protected:
    void SetUp() override {
        ninja = LoadNinja(GetParam().body);
        ASSERT_NE(ninja, nullptr);
        const engine::ClipFileLoad load = engine::ClipFile::Load(ClipFile());
        ASSERT_TRUE(load) << load.error;
        clips = load.clips;
        player = &ninja->AddComponent<engine::ClipPlayer>();
        player->AddClips(clips);
        // The rest pose has to be read before the first Sample, whose frame overwrites the bones'
        // local transforms.
        for (const std::string& name : RigBones()) {
            engine::Transform* bone = ninja->transform().FindDeep(name);
            ASSERT_NE(bone, nullptr) << name;
            bones[name] = bone;
            rest[name] = {bone->localPosition(), bone->localRotation()};
        }
    }

    // The folder's name is also the file's: "hero" gives clips/hero/hero.json. Inside this class
    // the plain name means this method, so the engine's loader needs its `engine::` prefix.
    std::string ClipFile() const {
        const std::string folder = GetParam().clipFolder;
        return kContent + "/clips/" + folder + "/" + folder + ".json";
    }

    // The pose the player writes with the clip held at `time`.
    void Sample(const std::string& clip, float time) {
        player->Play(clip);
        engine::AnimationState* state = (*player)[clip];
        // With no speed, the 0.02 s frame below writes the pose at `time` instead of one slightly
        // later.
        state->speed = 0.0f;
        state->time = time;
        engine.Frame(0.02);
    }

    engine::GameObject* ninja = nullptr;
    engine::ClipPlayer* player = nullptr;
    engine::ClipSet clips;
    std::map<std::string, engine::Transform*> bones;
    // Has the same keys as `bones`, so looking up a bone's name here never adds an entry.
    std::map<std::string, Pose> rest;
};

TEST_P(NinjaClipSetTest, HoldsEveryClipItsCodePlaysWithTheLengthOfItsTable) {
    std::map<std::string, float> lengths;
    for (const auto& clip : clips) lengths[clip->name()] = clip->length();
    for (const std::string& name : GetParam().required) {
        // Must stop the test before `lengths[name]` is read: indexing a missing name would insert
        // a length of 0 and spoil the comparison of the two maps below.
        ASSERT_TRUE(lengths.contains(name)) << "no clip " << name;
        EXPECT_GT(lengths[name], 0.0f) << name;
    }
    std::map<std::string, float> table;
    const std::string folder = GetParam().clipFolder;
    const nlohmann::json tableFile = ReadJson(kContent + "/clips/" + folder + "/clip-table.json");
    for (const auto& entry : tableFile.at("clips")) {
        table[entry.at("name")] = entry.at("length");
    }
    // Compares whole maps, so a clip found on one side only fails as well, and lengths must match
    // exactly, without a tolerance.
    EXPECT_EQ(table, lengths) << "run tools/cliptool/cliptool.py";
}

TEST_P(NinjaClipSetTest, EveryClipMovesOnlyRigBonesAndLeavesThemWhole) {
    for (const auto& clip : clips) {
        for (const engine::BoneTrack& track : clip->tracks()) {
            EXPECT_TRUE(bones.contains(track.bone())) << clip->name() << " moves '" << track.bone() << "'";
        }
        float largestTurn = 0.0f;  // degrees away from the rest pose, over every bone and sample
        // For a 2 s clip these are 0, 0.4, 0.9, 1.4 and 1.998 s. The last stays just short of the
        // end, where a looping clip could already show its start again.
        for (const float share : {0.0f, 0.2f, 0.45f, 0.7f, 0.999f}) {
            Sample(clip->name(), share * clip->length());
            for (const auto& [name, bone] : bones) {
                const engine::Quat rotation = bone->localRotation();
                const engine::Vec3 position = bone->localPosition();
                // Ends the test at the first broken bone, before a NaN can reach `largestTurn`.
                ASSERT_TRUE(std::isfinite(glm::length(position)) && std::isfinite(glm::length(rotation)))
                    << clip->name() << " at " << share << ": " << name;
                EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-4f) << clip->name() << ": " << name;
                EXPECT_NEAR(glm::length(bone->localScale() - engine::Vec3(1.0f)), 0.0f, 1e-5f) << clip->name() << ": " << name;
                // Takes in the scales of the parents too, so its bound is ten times looser than
                // the local one to leave room for rounding along the chain.
                EXPECT_NEAR(glm::length(bone->lossyScale() - engine::Vec3(1.0f)), 0.0f, 1e-4f) << clip->name() << ": " << name;
                // The rotation that leads from the rest pose to this one. Its angle runs from 0 to
                // 360 degrees, and since a quaternion and its negative are the same rotation, 350
                // has to count as 10.
                const float turn = glm::degrees(glm::angle(glm::inverse(rest[name].rotation) * rotation));
                largestTurn = std::max(largestTurn, std::min(turn, 360.0f - turn));
            }
        }
        // One bone at one sample is enough to pass; this catches clips that leave the body in its
        // rest pose.
        EXPECT_GT(largestTurn, 3.0f) << clip->name() << " hardly moves the body";
    }
}

// The hero's required names come from its table, the enemies' are spelled out here and must be
// kept in step with the clips their code plays.
INSTANTIATE_TEST_SUITE_P(
    Sets, NinjaClipSetTest,
    ::testing::Values(ClipSetCase{"Hero", "hero", "NinjaBody", HeroClipNames()},
                      ClipSetCase{"Enemy", "enemy", "EnemyNinjaBody",
                                  {"idle", "Run", "death", "attack1", "attack2", "attack3", "hit1", "hit2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The viewer plays the hero's clips with the wrap modes in the file; they are the ones the hero's
// animation gives them, so the viewer shows what the game shows.
TEST(HeroClipFileTest, CarriesTheWrapModesTheHeroGivesItsClips) {
    const engine::ClipFileLoad load = engine::ClipFile::Load(kContent + "/clips/hero/hero.json");
    ASSERT_TRUE(load) << load.error;
    std::map<std::string, engine::WrapMode> wraps;
    for (const auto& clip : load.clips) wraps[clip->name()] = clip->wrapMode();
    // Goes through the table, not the file, so a clip that only the file holds is not checked
    // here.
    for (const MotionSettings::ClipWrap& entry : MotionSettings::clips) {
        const auto found = wraps.find(std::string(entry.clip));
        ASSERT_NE(found, wraps.end()) << entry.clip;
        EXPECT_EQ(found->second, entry.wrapMode) << entry.clip;
    }
}

}  // namespace
}  // namespace kurokumo::test
