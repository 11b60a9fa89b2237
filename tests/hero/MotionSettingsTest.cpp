// The hero's clip table applied to his clip player, and the clip set it is applied to.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipFile.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "hero/MotionSettings.h"

namespace kurokumo::test {
namespace {

using engine::WrapMode;

// The build supplies the directory as a string literal that joins with the path, so the tests do
// not depend on the working directory.
constexpr const char* kClipFile = KUROKUMO_SOURCE_DIR "/content/clips/hero/hero.json";
constexpr const char* kClipTable = KUROKUMO_SOURCE_DIR "/content/clips/hero/clip-table.json";

class MotionSettingsTest : public ::testing::Test {
protected:
    // The object's name matters: the missing-clip test looks for '_Ninja' in the text that Apply
    // returns. The player belongs to the fixture's scene, so the reference is good only while that
    // engine lives.
    engine::ClipPlayer& PlayerWith(const engine::ClipSet& set) {
        engine::ClipPlayer& player = engine.scene().CreateObject("_Ninja").AddComponent<engine::ClipPlayer>();
        player.AddClips(set);
        return player;
    }
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result; a failed load is reported and the clips go back regardless.
    engine::ClipSet HeroClips() {
        const engine::ClipFileLoad load = engine.Service<engine::AnimationSystem>().LoadClips(kClipFile);
        EXPECT_TRUE(load) << load.error;
        return load.clips;
    }

    // Each test gets a fresh fixture and so a fresh engine, which keeps the settings applied in
    // one case out of the next.
    engine::Engine engine;
};

struct ClipCase {
    const char* clip;
    WrapMode wrapMode;
    float speed;
};

class MotionSettingsClipTest : public MotionSettingsTest, public ::testing::WithParamInterface<ClipCase> {};

// Apply returns its complaint as text, and an empty text means that no clip it sets was missing.
// The whole clip set is loaded for each case, though only one clip is checked.
TEST_P(MotionSettingsClipTest, GivesTheClipItsWrapModeAndSpeed) {
    engine::ClipPlayer& player = PlayerWith(HeroClips());
    EXPECT_EQ(MotionSettings::Apply(player), "");
    const engine::AnimationState* state = player[GetParam().clip];
    // Fatal, because the next lines dereference the state.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->wrapMode, GetParam().wrapMode);
    EXPECT_FLOAT_EQ(state->speed, GetParam().speed);
}

// The turns loop at 1.1 while "sword_turn" and "idle" loop at 1.0, so speeding up every looping
// clip, or every clip with "turn" in its name, would fail here.
INSTANTIATE_TEST_SUITE_P(Representatives, MotionSettingsClipTest,
                         ::testing::Values(ClipCase{"roll", WrapMode::Once, 1.0f},
                                           ClipCase{"roll_side_L", WrapMode::ClampForever, 1.0f},
                                           ClipCase{"idle", WrapMode::Loop, 1.0f},
                                           ClipCase{"land", WrapMode::ClampForever, 1.0f},
                                           ClipCase{"climb_preShort3", WrapMode::Once, 1.0f},
                                           ClipCase{"sword_slash2.5", WrapMode::ClampForever, 1.0f},
                                           ClipCase{"sneak_turn_R", WrapMode::Loop, 1.1f},
                                           ClipCase{"turn_L", WrapMode::Loop, 1.1f},
                                           ClipCase{"sword_turn", WrapMode::Loop, 1.0f},
                                           ClipCase{"throw_shuriken", WrapMode::ClampForever, 1.0f}),
                         [](const auto& info) {
                             // A parameterised test name may hold only letters, digits and
                             // underscores, so "sword_slash2.5" becomes "sword_slash2_5". The
                             // results must also stay distinct from one another.
                             std::string name = info.param.clip;
                             for (char& c : name) {
                                 if (c == '.') c = '_';
                             }
                             return name;
                         });

// The player gets just two clips. Apply has to carry on past the missing ones, gather their names
// in a single text and still set the two that exist.
TEST_F(MotionSettingsTest, NamesEveryMissingClipOnceAndStillSetsThoseThatAreThere) {
    engine::ClipSet some;
    for (const auto& clip : HeroClips()) {
        if (clip->name() == "roll" || clip->name() == "turn_L") some.push_back(clip);
    }
    engine::ClipPlayer& player = PlayerWith(some);
    const std::string error = MotionSettings::Apply(player);
    EXPECT_NE(error.find("'_Ninja'"), std::string::npos) << error;
    EXPECT_NE(error.find("'sneak_turn_L'"), std::string::npos) << error;
    EXPECT_NE(error.find("'throw_shuriken'"), std::string::npos) << error;
    // The quotes are part of the search: without them "roll" would also match inside a missing
    // name such as "roll_side_L".
    EXPECT_EQ(error.find("'roll'"), std::string::npos) << error;
    // A turning clip is looked up twice but named once.
    EXPECT_EQ(error.find("'turn_R'"), error.rfind("'turn_R'")) << error;
    EXPECT_FLOAT_EQ(player["turn_L"]->speed, 1.1f);
    EXPECT_EQ(player["turn_L"]->wrapMode, WrapMode::Loop);
}

// The clip file is generated from the table by tools/cliptool/cliptool.py.
TEST(HeroClipSetTest, HoldsEveryClipOfTheTableWithTheTablesLength) {
    std::ifstream tableFile(kClipTable);
    ASSERT_TRUE(tableFile) << kClipTable;
    std::map<std::string, float> lengths;
    const nlohmann::json table = nlohmann::json::parse(tableFile);
    // Keyed by name, so the order of entries in the table does not matter to the comparison below.
    for (const auto& entry : table.at("clips")) lengths[entry.at("name").get<std::string>()] = entry.at("length").get<float>();

    const engine::ClipFileLoad load = engine::ClipFile::Load(kClipFile);
    ASSERT_TRUE(load) << load.error;
    std::map<std::string, float> generated;
    for (const auto& clip : load.clips) generated[clip->name()] = clip->length();
    // Map equality covers names and lengths together: a clip present on one side only fails, and
    // so does any difference in length, as there is no tolerance.
    EXPECT_EQ(generated, lengths) << "run tools/cliptool/cliptool.py after editing the table";
    // This check goes one way: each clip that the code sets must be in the file, while the file
    // may hold clips that the code does not mention.
    for (const MotionSettings::ClipWrap& entry : MotionSettings::clips) {
        EXPECT_TRUE(generated.contains(std::string(entry.clip))) << entry.clip;
    }
}

struct TimingCase {
    const char* clip;
    float longerThan;  // s the routines wait into the clip before its end margin
};

class HeroClipTimingTest : public ::testing::TestWithParam<TimingCase> {};

// The comparison is strict: a "land" of exactly 0.3 s fails, since nothing would be left to play
// before the margin.
TEST_P(HeroClipTimingTest, LeavesRoomForTheRoutinesThatTimeIt) {
    const engine::ClipFileLoad load = engine::ClipFile::Load(kClipFile);
    ASSERT_TRUE(load) << load.error;
    for (const auto& clip : load.clips) {
        if (clip->name() == GetParam().clip) {
            EXPECT_GT(clip->length(), GetParam().longerThan);
            // Leaving at the match makes the FAIL below reachable only when no clip has the name,
            // so a renamed clip cannot pass unnoticed.
            return;
        }
    }
    FAIL() << "no clip " << GetParam().clip;
}

// The attack limits add the chain delay to the end margin: 0.4 + 0.1 = 0.5 s for "sword_slash1",
// 0.5 + 0.1 = 0.6 s for "sword_slash2".
INSTANTIATE_TEST_SUITE_P(
    Rules, HeroClipTimingTest,
    ::testing::Values(
        // A roll ends 0.1 s before its clip does; a landing 0.3 s before "land" does.
        TimingCase{"roll", 0.1f}, TimingCase{"roll_back", 0.1f}, TimingCase{"roll_side_L", 0.1f},
        TimingCase{"roll_side_R", 0.1f}, TimingCase{"roll_impact", 0.1f}, TimingCase{"land", 0.3f},
        // An attack ends 0.1 s before its clip; the next step of a chain comes after 0.4 s or 0.5 s.
        TimingCase{"unarmed_punch1", 0.5f}, TimingCase{"unarmed_kick1", 0.5f}, TimingCase{"sword_slash1", 0.5f},
        TimingCase{"sword_slash3", 0.5f}, TimingCase{"sword_slash2", 0.6f}, TimingCase{"sword_slash4", 0.6f},
        // The sword changes place 0.4 s into the draw and holster.
        TimingCase{"sword_draw", 0.4f}, TimingCase{"sword_holster", 0.4f}),
    [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
}  // namespace kurokumo::test
