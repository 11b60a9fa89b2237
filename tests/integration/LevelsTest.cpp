// The levels of the game scene as the player gets them: each built level is won by its checked-in
// replay once its targets are gone, never before; level 2 is a foggy night; level 4's rocks fall
// into its pool until the hero reaches the watch post; level 7's ninjas hide until their zone;
// every level puts the hero at its own start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "GamePlayLevel.h"
#include "OwnDataDirectory.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/GetCoin.h"
#include "game/LevelManager.h"

namespace kurokumo::test {
namespace {

// The level number picks the fixture, so level 3 reads fixtures/level3-win.json under
// KUROKUMO_TEST_DIR. A file that cannot be opened raises no error here: the stream stays empty and
// Play gets an empty string.
std::string Replay(int level) {
    std::ifstream file(KUROKUMO_TEST_DIR "/fixtures/level" + std::to_string(level) + "-win.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The parameter is the level number, counted from 1. The helpers look the LevelManager up in the
// loaded scene on each call and dereference it at once, so they may be called only after Start.
class BuiltLevelTest : public GamePlayLevel, public ::testing::WithParamInterface<int> {
protected:
    LevelManager& Levels() { return *engine.scene().FindObjectOfType<LevelManager>(); }
    // The list counts from 0, so level 1 is entry 0 and level 8 is entry 7; at() throws for a
    // level that has no entry. The result is a reference into the live manager, so a later call
    // sees what has gone in the meantime.
    const auto& Targets() { return Levels().levelStuffs.at(static_cast<std::size_t>(GetParam() - 1)).transforms; }
    int TargetsLeft() {
        int left = 0;
        // An entry whose object is gone tests false and adds nothing: three entries with one gone
        // give 2.
        for (const auto& target : Targets()) left += target ? 1 : 0;
        return left;
    }
    // The enemies among the targets bring no coins.
    int CoinsLeft() {
        int left = 0;
        // The entry is tested before gameObject() is called on it, because targets vanish during
        // play.
        for (const auto& target : Targets()) left += target && target->gameObject().GetComponent<GetCoin>() ? 1 : 0;
        return left;
    }
};

TEST_P(BuiltLevelTest, ItsReplayWinsItWithEveryTargetGone) {
    // The score is kept in the preferences, which outlive a scene load, so points left by an
    // earlier test in this process would upset the exact total checked at the end.
    persistence::Preferences::Instance().SetScore(0);
    Start(GetParam(), GetParam());
    const int targets = TargetsLeft();
    // Counted before play starts, because the coins are gone by the time the score is compared:
    // three of them must bring 3 * 200 = 600.
    const int coins = CoinsLeft();
    // With an empty target list, the checks that every target is gone would pass without proving
    // anything.
    ASSERT_GT(targets, 0);
    Play(Replay(GetParam()));
    // Stepping one frame at a time lets the checks see the very frame on which the state changes.
    // The limit of 6000 frames is 120 s of play at 0.02 s each, and a replay that has not won by
    // then fails the assertion after the loop.
    for (int frame = 0; frame < 6000 && manager->state() != GameFlow::LevelComplete; ++frame) {
        Run(1);
        ASSERT_FALSE(manager->state() == GameFlow::LevelComplete && TargetsLeft() > 0) << "won with targets left";
        ASSERT_NE(manager->state(), GameFlow::GameOver);
    }
    ASSERT_EQ(manager->state(), GameFlow::LevelComplete);
    EXPECT_FALSE(Object("StoryScreen").activeSelf()) << "level 1's story was read first";
    EXPECT_EQ(TargetsLeft(), 0);
    EXPECT_EQ(persistence::Preferences::Instance().Score(), coins * 200);
    EXPECT_EQ(Levels().gamescore->text, "Coins: " + std::to_string(coins * 200));
    // Winning the last level has no next one to unlock.
    EXPECT_EQ(persistence::Preferences::Instance().LevelUnlock(), std::min(GetParam() + 1, GameManager::kLastLevel));
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltLevelTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(GamePlayLevel, LevelTwoIsAFoggyNightAndLevelOneIsNot) {
    Start(2, 2);
    const engine::RenderSettings& night = engine.Service<engine::RenderSystem>().settings();
    EXPECT_TRUE(night.fog);
    EXPECT_LT(night.skyTop.b, 0.3f);
    // Loading level 1 after the night level, in the same engine, also shows that the fog does not
    // carry over from one level to the next.
    Start(1, 2);
    EXPECT_FALSE(engine.Service<engine::RenderSystem>().settings().fog);
}

TEST_F(GamePlayLevel, LevelOnesFerryCarriesTheHero) {
    Start(1, 1);
    engine::GameObject* deck = engine.scene().Find("Level1/Ferry/Deck");
    ASSERT_NE(deck, nullptr);
    hero->transform().SetPosition(deck->transform().position() + engine::Vec3(0, 0.16f, 0));
    // A few frames for him to settle on the deck and be attached to it, since the offset taken
    // below only means something once he rides.
    Run(10);
    ASSERT_NE(hero->transform().parent(), nullptr);  // riding
    const float from = hero->transform().position().z;
    const float offset = from - deck->transform().position().z;
    Run(150);  // 3 s of the 6 s out, towards the landing
    EXPECT_LT(hero->transform().position().z, from - 3.0f);
    // An unchanged offset shows that he moves with the deck; the check above only shows that he
    // moved towards lower z.
    EXPECT_NEAR(hero->transform().position().z - deck->transform().position().z, offset, 0.2f);
}

// The rocks of level 4's waves, where they are.
std::vector<engine::Vec3> Rocks(const engine::Scene& scene) {
    std::vector<engine::Vec3> at;
    // The tag alone does not make a rock: tagged objects without a Rigidbody are left out.
    // Positions are copied, so the result stays usable after the rocks are destroyed.
    for (engine::GameObject* hazard : scene.FindGameObjectsWithTag("gameover")) {
        if (hazard->GetComponent<engine::Rigidbody>()) at.push_back(hazard->transform().position());
    }
    return at;
}

struct RockfallCase {
    const char* name;
    const char* input;
    bool fallingAt20s;
};

class LevelFourRockfallTest : public GamePlayLevel, public ::testing::WithParamInterface<RockfallCase> {};

TEST_P(LevelFourRockfallTest, RocksRainIntoThePoolUntilTheHeroReachesTheWatchPost) {
    persistence::Preferences::Instance().SetScore(0);
    Start(4, 4);
    Play(GetParam().input);
    const engine::GameObject* water = engine.scene().Find("Level4/Pool/WaterTrigger");
    ASSERT_NE(water, nullptr);
    const engine::Vec3 centre = water->transform().position();
    // Takes the trigger for a box one unit wide before scaling, so a scale of 8 along x reaches 4
    // to either side of the centre.
    const engine::Vec3 half = water->transform().localScale() * 0.5f;
    bool fell = false;
    // Each rock is checked on every frame of its fall, and on x and z only, since its height keeps
    // changing.
    for (int frame = 0; frame < 300; ++frame) {
        Run(1);
        for (const engine::Vec3& rock : Rocks(engine.scene())) {
            fell = true;
            EXPECT_LT(std::abs(rock.x - centre.x), half.x) << "a rock outside the pool";
            EXPECT_LT(std::abs(rock.z - centre.z), half.z) << "a rock outside the pool";
        }
    }
    EXPECT_TRUE(fell) << "the first wave falls whatever the hero does";
    Run(900);  // 20 s in: the first wave is gone, a third would be falling
    ASSERT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_EQ(!Rocks(engine.scene()).empty(), GetParam().fallingAt20s);
}

// The first input holds the axis at 0, so he stays where he started. The second runs forward from
// frame 30 to frame 200, which is 170 frames or 3.4 s, and then lets go so that he stops.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelFourRockfallTest,
    ::testing::Values(
        RockfallCase{"StandingAtTheStart", R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 0 } } ] })", true},
        RockfallCase{"UpToTheWatchPost", R"({ "steps": [ { "frame": 30, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                                                        { "frame": 200, "keys": { "W": "up" }, "axes": { "Vertical": 0 } } ] })",
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 7's ambush: its ninjas stay out of sight until the hero steps into their zone.
struct AmbushCase {
    const char* name;
    // The zone's object name below Level7; the test puts "Level7/" in front of it.
    const char* zone;
    // Those who must come out for this zone; the other ambushers must stay hidden.
    std::vector<std::string> released;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const AmbushCase& ambush, std::ostream* out) { *out << ambush.name; }
};

class LevelSevenAmbushTest : public GamePlayLevel, public ::testing::WithParamInterface<AmbushCase> {
protected:
    // A name that is not found counts as not shown, just like a hidden ninja. The two cases
    // together expect each of the three names to appear once, which is what proves that they
    // exist.
    bool Shown(const std::string& name) {
        const engine::Transform* ninja = engine.scene().Find("Level7")->transform().Find(name);
        return ninja && ninja->gameObject().activeInHierarchy();
    }
};

TEST_P(LevelSevenAmbushTest, ItsHiddenNinjasComeOutOnlyForTheirZone) {
    Start(7, 7);
    const std::vector<std::string> hidden = {"Ambusher1", "Ambusher2", "Ambusher3"};
    for (const std::string& name : hidden) EXPECT_FALSE(Shown(name)) << name << " is out before any zone";
    const engine::GameObject* zone = engine.scene().Find(std::string("Level7/") + GetParam().zone);
    ASSERT_NE(zone, nullptr);
    hero->transform().SetPosition(zone->transform().position() - engine::Vec3(0, 0.9f, 0));  // feet in the zone
    Run(5);
    const auto& released = GetParam().released;
    for (const std::string& name : hidden) {
        // Checks both directions: at BeamEnd the first two must be out and Ambusher3 must still be
        // hidden.
        EXPECT_EQ(Shown(name), std::find(released.begin(), released.end(), name) != released.end()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSevenAmbushTest,
                         ::testing::Values(AmbushCase{"TheBeamsFarEnd", "BeamEnd", {"Ambusher1", "Ambusher2"}},
                                           AmbushCase{"TheShrinesStep", "ShrineStep", {"Ambusher3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class StartPointTest : public GamePlayLevel, public ::testing::WithParamInterface<int> {};

// ...and is put back there when he falls out of the world; the draw-sword button shows from level
// 2 on, once the sword is his.
TEST_P(StartPointTest, TheHeroStartsAtHisLevelsStartPoint) {
    Start(GetParam(), GetParam());
    const engine::GameObject* start = engine.scene().Find("Level" + std::to_string(GetParam()) + "/Start");
    ASSERT_NE(start, nullptr);
    const engine::Vec3 at = hero->transform().position();
    const engine::Vec3 want = start->transform().position();
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.z, want.z, 1e-3f);
    hero->transform().SetPosition({want.x, -40.0f, want.z});
    Run(2);
    // Looser than the check above because it includes the height and comes after two frames of
    // physics.
    EXPECT_LT(glm::distance(hero->transform().position(), want), 0.3f);
    const auto* levels = engine.scene().FindObjectOfType<LevelManager>();
    ASSERT_TRUE(levels && levels->Swordtakeout);
    EXPECT_EQ(levels->Swordtakeout->name(), "Sword");
    EXPECT_EQ(levels->Swordtakeout->activeSelf(), GetParam() != 1);
}

// Range leaves out its end, so this runs levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(Levels, StartPointTest, ::testing::Range(1, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace kurokumo::test
