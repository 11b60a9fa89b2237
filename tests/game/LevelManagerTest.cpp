// The level manager: the set-up of each stored level, the test start, the end test and the coin
// counter, level 4's hazard waves, and the fallback for a level outside 1..8.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LevelWorld.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "game/GameRegistration.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::test {
namespace {

// Runs the level manager over a built set of levels and checks what it switches, where it puts the
// hero, when it declares a win and how level 4's hazards spawn. The stored level and the manager's
// fields are set before the first frame, in which it chooses a level or the test start. After
// that, repeated tests refresh the coin counter and look for remaining targets. The last part
// loads scenes from text and expects lists that are too short to be refused.
struct SetupCase {
    int level;
    int startPoint;
    std::set<int> packsOn;  // of packs 0..6; pack 4 starts on in the scene
    bool swordProps;
    engine::Color ambient;
    bool fog;
};

class LevelSetupTest : public LevelWorld, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(LevelSetupTest, SwitchesTheLevelsObjectsAndPlacesTheHero) {
    const SetupCase& want = GetParam();
    StoreProgress(want.level, want.level);
    BuildLevels();
    Run(1);
    EXPECT_TRUE(HeroStandsOver(StartPosition(want.startPoint)));
    // Start point n is turned by 10 degrees times n, so this shows that the hero takes over the
    // point's rotation as well as its place.
    EXPECT_NEAR(hero->transform().eulerAngles().y, 10.0f * static_cast<float>(want.startPoint), 1e-3f);
    for (int n = 0; n < kPacks; ++n) EXPECT_EQ(PackOn(n), want.packsOn.contains(n)) << "pack " << n;
    for (int n = 1; n <= kLevelCount; ++n) {
        // Levels count from 1 and the list from 0.
        EXPECT_EQ(Shown(levels->levels[static_cast<std::size_t>(n - 1)]), n == want.level) << "level " << n;
    }
    EXPECT_EQ(Shown(levels->ninjasword), want.swordProps);
    EXPECT_EQ(Shown(levels->SwordCase), want.swordProps);
    // Here the image component is switched and not the object, unlike the two lines above.
    EXPECT_EQ(levels->Swordtakeout->GetComponent<engine::UiImage>()->enabled(), want.swordProps);
    EXPECT_EQ(Shown(levels->LevelSixPlatform), want.level != 6);
    EXPECT_EQ(render().ambientLight, want.ambient);
    EXPECT_EQ(render().fog, want.fog);
    if (want.fog) {
        EXPECT_FLOAT_EQ(render().fogDensity, 0.02f);
        EXPECT_EQ(render().fogColor, engine::Color32(21, 21, 54, 255));
        EXPECT_EQ(render().skyTop, levels->skyboxs[0]);
        // Nearly the fog colour but not the same: green is 20 here and 21 there, and alpha is 5.
        EXPECT_EQ(levels->changecamerclor->backgroundColor, engine::Color32(21, 20, 54, 5));
    } else {
        // Without fog the sky must still be the engine's default, so the level manager has not
        // touched it.
        EXPECT_EQ(render().skyTop, engine::RenderSettings{}.skyTop);
    }
}

const engine::Color kDim = engine::Color32(250, 250, 250, 250);
const engine::Color kBright = engine::Color32(255, 255, 255, 255);

// The start point is the level minus one. Levels 4, 5 and 6 share pack 3, level 7 adds packs 5 and
// 6, and level 8 is the one that switches pack 4 off.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSetupTest,
    ::testing::Values(SetupCase{1, 0, {0, 4}, false, engine::Color32(216, 216, 216, 250), false},
                      SetupCase{2, 1, {1, 4}, true, engine::Color32(140, 140, 255, 255), true},
                      SetupCase{3, 2, {2, 4}, true, kBright, false}, SetupCase{4, 3, {3, 4}, true, kBright, false},
                      SetupCase{5, 4, {3, 4}, true, kDim, false}, SetupCase{6, 5, {3, 4}, true, kDim, false},
                      SetupCase{7, 6, {3, 4, 5, 6}, true, kDim, false}, SetupCase{8, 7, {5}, true, kDim, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct TestStartCase {
    int selectedLevel;
    int startPoint;
};

class TestStartTest : public LevelWorld, public ::testing::WithParamInterface<TestStartCase> {};

TEST_P(TestStartTest, OnlyPlacesTheHero) {
    // Stored level 3 would switch on entry 2 of the levels and pack 2. Both staying off shows that
    // the test start replaces the normal set-up.
    StoreProgress(3, 3);
    BuildLevels();
    levels->selectedlevel = true;
    levels->selectedLevel = GetParam().selectedLevel;
    Run(1);
    EXPECT_TRUE(HeroStandsOver(StartPosition(GetParam().startPoint)));
    EXPECT_FALSE(Shown(levels->levels[2]));
    EXPECT_FALSE(PackOn(2));
    EXPECT_TRUE(Shown(levels->ninjasword));
}

// The selector is not the start point: 1 leads to point 4, 5 to 0 and 8 to 3. The values 9 and -2
// fall back to point 4.
INSTANTIATE_TEST_SUITE_P(Selectors, TestStartTest,
                         ::testing::Values(TestStartCase{1, 4}, TestStartCase{5, 0}, TestStartCase{8, 3},
                                           TestStartCase{9, 4}, TestStartCase{-2, 4}),
                         [](const auto& info) {
                             return "Selector" + std::to_string(info.param.selectedLevel + 2);  // names cannot hold "-"
                         });

TEST_F(LevelWorld, AnEmptyTargetListWinsAtTheFirstTestOneSecondIn) {
    BuildLevels();
    // Level 4 is the one in play, so it is its targets that have to go.
    DestroyTargets(4);
    // 48 frames end at 0.96 s and three more at 1.02 s, so the first test at 1 s lies between the
    // two checks.
    RunSeconds(0.96);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    RunSeconds(0.06);
    EXPECT_EQ(manager->state(), GameFlow::LevelComplete);
}

TEST_F(LevelWorld, TheLastTargetGoneWinsWithinATestPeriodAndOnlyOnce) {
    BuildLevels();
    engine::Scene& scene = engine.scene();
    // Added before the first frame, so the level has two targets when the tests begin.
    levels->levelStuffs[3].transforms.push_back(&scene.CreateObject("SecondTarget").transform());
    RunSeconds(2.0);
    scene.Destroy(levels->levelStuffs[3].transforms[0]->gameObject());
    RunSeconds(1.0);
    EXPECT_EQ(manager->state(), GameFlow::Playing);  // one of two still stands
    scene.Destroy(levels->levelStuffs[3].transforms[1]->gameObject());
    // One period plus one frame, so a test comes round wherever the timer stood when the target
    // went.
    RunSeconds(LevelManager::kCheckPeriod + 0.02);
    ASSERT_EQ(manager->state(), GameFlow::LevelComplete);
    EXPECT_EQ(progress.LevelUnlock(), 5);
    // Were the game to run on, no later test would finish the level again.
    manager->LevelComplete->SetActive(false);
    // Winning stopped the game. Time has to run again, or a second win could not happen and its
    // absence would mean nothing.
    engine.SetTimeScale(1.0f);
    RunSeconds(1.0);
    EXPECT_FALSE(Shown(manager->LevelComplete));
}

TEST_F(LevelWorld, TheCoinCounterShowsAllCoinsOwned) {
    progress.SetScore(1250);
    BuildLevels();
    RunSeconds(0.5);
    EXPECT_EQ(levels->gamescore->text, "");  // the first count comes with the first test
    RunSeconds(0.6);
    EXPECT_EQ(levels->gamescore->text, "Coins: 1250");
    progress.SetScore(1450);
    // The counter is refreshed by the same repeated test that looks for targets, so a new score
    // may take a full period to show.
    RunSeconds(LevelManager::kCheckPeriod + 0.02);
    EXPECT_EQ(levels->gamescore->text, "Coins: 1450");
}

class LevelFourTest : public LevelWorld {
protected:
    // No frame has run yet, so the level manager starts with these numbers: three hazards 0.5 s
    // apart, 1 s before the first wave and 2 s between waves.
    void SetUp() override {
        BuildLevels();
        levels->spawnvalue = {2.0f, 3.0f, 0.0f};
        levels->hazardcount = 3;
        levels->spawnwait = 0.5f;
        levels->startwait = 1.0f;
        levels->wavewait = 2.0f;
    }
    int Level4() const { return persistence::Read(store, persistence::keys::kLevel4); }
};

TEST_F(LevelFourTest, WavesOfHazardsSpawnInTheirStripWhileTheKeyHoldsFour) {
    Store("level4", 0);  // as a restart after the waves were stopped finds it
    RunSeconds(0.9);
    // The start of level 4 writes the 4 back, otherwise the stored 0 would keep the waves from
    // starting.
    EXPECT_EQ(Level4(), 4);
    EXPECT_TRUE(hazard.built.empty());  // the start wait
    RunSeconds(1.0 + 2 * 0.5 + 0.04);   // the first wave: three, 0.5 s apart
    ASSERT_EQ(hazard.built.size(), 3u);
    RunSeconds(2.0);                    // the wave wait
    // The first wave falls at 1.0, 1.5 and 2.0 s. The wave wait comes after one more spawn wait,
    // so the next hazard is due at 2.0 + 0.5 + 2.0 = 4.5 s. The time is now 4.94 s, just short of
    // the fifth at 5.0 s.
    EXPECT_EQ(hazard.built.size(), 4u);
    for (const auto& made : hazard.built) {
        const engine::Vec3 at = made->transform().position();
        EXPECT_EQ(at.x, 2.0f);
        EXPECT_EQ(at.y, 3.0f);
        // x and y come from spawnvalue, but z is chosen anew within the strip and its 0 in
        // spawnvalue is not used.
        EXPECT_GE(at.z, LevelManager::kHazardFarZ);
        EXPECT_LE(at.z, LevelManager::kHazardNearZ);
    }
}

TEST_F(LevelFourTest, TheHardlesZoneEndsTheWavesAfterTheCurrentOne) {
    // Past the first hazard at 1.0 s and before the second at 1.5 s, so the zone is met in the
    // middle of a wave.
    RunSeconds(1.1);
    ASSERT_EQ(hazard.built.size(), 1u);
    engine::GameObject& zone = engine.scene().CreateObject("Hardles");
    zone.SetTag("Hardles");
    zone.transform().SetPosition(hero->transform().position());
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 4};
    Run(2);
    // The hero's touch removes the key, and a missing key reads as 0.
    EXPECT_EQ(Level4(), 0);
    RunSeconds(10.0);
    EXPECT_EQ(hazard.built.size(), 3u);  // the wave in progress finished, no other began
}

TEST_F(LevelFourTest, NothingSpawnsWhileTimeStands) {
    RunSeconds(0.5);
    // Half of the 1 s start wait has passed. The rest must not run down in the 5 s of frames that
    // follow.
    engine.SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_TRUE(hazard.built.empty());
}

class OutsideLevelTest : public LevelWorld, public ::testing::WithParamInterface<int> {};

TEST_P(OutsideLevelTest, OnlyPlacesTheHeroAtPointFourAndNeverWins) {
    StoreProgress(GetParam(), 8);
    BuildLevels();
    // With the targets of all levels gone, a win test that ran for some level would succeed, so
    // the state still being Playing shows that there was none.
    for (int n = 1; n <= kLevelCount; ++n) DestroyTargets(n);
    RunSeconds(2.0);
    EXPECT_TRUE(HeroStandsOver(StartPosition(kFallbackStartPoint)));
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    for (const auto& content : levels->levels) EXPECT_FALSE(Shown(content));
    // The coin counter works even when the stored level is not a valid one.
    EXPECT_EQ(levels->gamescore->text, "Coins: 0");
}

// The name adds 3, so -3 becomes Stored0, as a test name cannot hold a minus sign.
INSTANTIATE_TEST_SUITE_P(Levels, OutsideLevelTest, ::testing::Values(0, 9, -3, 1000),
                         [](const auto& info) { return "Stored" + std::to_string(info.param + 3); });

TEST_F(LevelWorld, ListsShortOfTheirEntriesInCodeReadNothingOutOfRange) {
    StoreProgress(8, 8);
    BuildLevels();
    // Cut after the build and before the first frame, so level 8 finds none of its entries.
    levels->levels.resize(2);
    levels->spawningPoint.resize(3);
    levels->levelStuffs.resize(1);
    levels->LevelEnviromentPack.resize(2);
    RunSeconds(2.0);
    // A missing target list does not count as an empty one, which would have won at the first
    // test.
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    // Level 8 wants start point 7 of a list of three, so the hero is left at the origin.
    EXPECT_TRUE(HeroStandsOver(engine::Vec3(0.0f)));
}

// The field to shorten and its number of entries. A negative number marks the row that shortens
// nothing and has to load.
struct ShortListCase {
    const char* field;
    int entries;
};

class ShortListLoadTest : public ::testing::TestWithParam<ShortListCase> {};

// Builds a JSON list that repeats one name: Spot and 2 give ["Spot", "Spot"], and 0 gives [].
std::string Paths(const std::string& stem, int count) {
    std::string list = "[";
    for (int n = 0; n < count; ++n) list += (n ? ", \"" : "\"") + stem + "\"";
    return list + "]";
}

std::string LevelListsWith(const ShortListCase& shortened) {
    // Gives the shortened number for the named field and the normal one for the rest, so each row
    // breaks one list at a time.
    const auto count = [&](const char* field, int normal) {
        return std::string(shortened.field) == field ? shortened.entries : normal;
    };
    // Built apart from the others because its entries are themselves lists, left empty here.
    std::string stuffs = "[";
    for (int n = 0; n < count("levelStuffs", 8); ++n) stuffs += n ? ", []" : "[]";
    stuffs += "]";
    return R"({"objects": [
      {"name": "_Ninja"}, {"name": "Spot"}, {"name": "Manager", "components": [{"type": "GameManager"}]},
      {"name": "Levels", "components": [{"type": "LevelManager", "player": "_Ninja", "manager": "Manager",
        "LevelEnviromentPack": )" + Paths("Spot", count("LevelEnviromentPack", 7)) + R"(,
        "levels": )" + Paths("Spot", count("levels", 8)) + R"(,
        "spawningPoint": )" + Paths("Spot", count("spawningPoint", 8)) + R"(,
        "levelStuffs": )" + stuffs + "}]}]}";
}

TEST_P(ShortListLoadTest, IsALoadErrorNamingTheField) {
    engine::Engine engine;
    engine::Resources& resources = engine.Service<engine::Resources>();
    // The loader can only build the GameManager and LevelManager in the text once their types are
    // registered.
    RegisterGameComponents(resources.registry());
    const engine::ReadError error =
        engine::LoadSceneText(engine.scene(), resources, "levels.json", LevelListsWith(GetParam()));
    if (GetParam().entries < 0) {
        EXPECT_FALSE(error) << *error;
        return;
    }
    // Has to stop the test on failure, because the lines below dereference the error.
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(GetParam().field), std::string::npos) << *error;
    EXPECT_NE(error->find("needs at least"), std::string::npos) << *error;
}

// Each list is tried below its minimum: one short for the packs and the levels, empty for the
// start points, and 3 of 8 for the targets.
INSTANTIATE_TEST_SUITE_P(Lists, ShortListLoadTest,
                         ::testing::Values(ShortListCase{"none", -1}, ShortListCase{"LevelEnviromentPack", 6},
                                           ShortListCase{"levels", 7}, ShortListCase{"spawningPoint", 0},
                                           ShortListCase{"levelStuffs", 3}),
                         [](const auto& info) { return std::string(info.param.field); });

}  // namespace
}  // namespace kurokumo::test
