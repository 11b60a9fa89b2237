// The bridge: one per process, kept across scene loads, the banner asked for once at its start,
// and every placement reaching the provider through it (or nothing, without a bridge).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "ads/adScript.h"
#include "engine/core/GameObject.h"

namespace kurokumo::test {
namespace {

using Calls = std::vector<std::string>;

// Menu and Level each carry a bridge of their own, and Bare has none. SetUp only adds the scenes;
// each test loads the one it needs, so it can watch a bridge from before its first frame.
class AdsBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddScene("Menu", kBridgeObject);
        world.AddScene("Level", kBridgeObject + R"(, { "name": "Ground" })");
        world.AddScene("Bare", R"({ "name": "Ground" })");
    }
    AdsWorld world;
};

TEST_F(AdsBridgeTest, TheFirstBridgeInitialisesTheProviderThenShowsTheBannerWhereTheSceneSays) {
    world.Load("Menu");
    EXPECT_EQ(world.provider->calls, Calls{}) << "nothing before the bridge's start";
    world.Frames(3);
    // Comparing the whole list checks the order as well, and that three frames bring only one
    // banner request.
    EXPECT_EQ(world.provider->calls, (Calls{"initialize", "banner top smart"}));
    EXPECT_EQ(AdsBridge::instance.get(), world.Bridges().front());
}

TEST_F(AdsBridgeTest, ASecondBridgeInALaterSceneDestroysItselfAndTheFirstIsKept) {
    world.Load("Menu");
    world.Frames(1);
    // Kept as a plain pointer to compare identity after each load.
    AdsBridge* first = AdsBridge::instance.get();
    ASSERT_NE(first, nullptr);

    // Level and Menu each bring a second bridge that has to go. Bare brings none, so a bridge
    // found there can only be the one carried over.
    for (const char* next : {"Level", "Menu", "Bare"}) {
        world.engine.scenes().LoadScene(next);
        world.Frames(3);
        SCOPED_TRACE(next);
        EXPECT_EQ(world.engine.scenes().activeName(), next);
        EXPECT_EQ(AdsBridge::instance.get(), first) << "the first bridge is still the one";
        EXPECT_EQ(world.Bridges(), std::vector<AdsBridge*>{first}) << "the copy is gone";
    }
    // Bare is the last scene loaded; its own object must be there beside the kept bridge.
    EXPECT_NE(world.engine.scene().Find("Ground"), nullptr);
    EXPECT_EQ(world.provider->calls, (Calls{"initialize", "banner top smart"}))
        << "a copy that lives to the end of its first frame starts no second banner";
}

TEST_F(AdsBridgeTest, ABridgeMadeWhenTheFirstIsGoneTakesOver) {
    world.Load("Menu");
    world.Frames(1);
    world.engine.scene().Destroy(AdsBridge::instance->gameObject());
    // The destroyed object gets a frame to go away before the instance is expected to read as
    // empty.
    world.Frames(1);
    EXPECT_FALSE(AdsBridge::instance);
    world.engine.scenes().LoadScene("Level");
    world.Frames(1);
    ASSERT_TRUE(AdsBridge::instance);
    // The new bridge must not take itself for a copy and leave the scene with none.
    EXPECT_EQ(world.Bridges().size(), 1u);
}

// The same table serves the tests with and without a bridge; call matters only to the first. ask
// is given the world because the video button case has to create an object in its scene.
struct PlacementCase {
    const char* name;
    std::function<void(AdsWorld&)> ask;
    const char* call;  // what the provider hears, with a bridge
};

// Every place in the game that asks for an ad, as its caller asks.
const std::vector<PlacementCase> kPlacements = {
    {"pause", [](AdsWorld&) { ShowInterstitialAd(AdPlacement::Pause); }, "interstitial pause"},
    {"deadly surface", [](AdsWorld&) { ShowInterstitialAd(AdPlacement::GameOver); }, "interstitial game over"},
    {"level complete", [](AdsWorld&) { ShowInterstitialAd(AdPlacement::LevelComplete); }, "interstitial level complete"},
    {"help closed", [](AdsWorld&) { ShowInterstitialAd(AdPlacement::HelpClosed); }, "interstitial help closed"},
    {"options closed", [](AdsWorld&) { ShowInterstitialAd(AdPlacement::OptionsClosed); }, "interstitial options closed"},
    {"main menu video", [](AdsWorld&) { ShowRewardedVideoAd(AdPlacement::MainMenuVideo); }, "video main menu video"},
    {"video button",
     [](AdsWorld& world) {
         engine::GameObject& button = world.engine.scene().CreateObject("VideoButton");
         // Goes through the name "showVideo" and not a direct call, so the name adScript registers
         // is tested along with the request.
         button.AddComponent<adScript>().CallByName("showVideo");
     },
     "video video button"},
};

TEST_F(AdsBridgeTest, EveryPlacementReachesTheProviderThroughTheBridge) {
    world.Load("Menu");
    world.Frames(1);
    for (const PlacementCase& c : kPlacements) {
        // Removes the start-up calls and those of the case before, so the comparison proves
        // exactly one call for each placement.
        world.provider->calls.clear();
        c.ask(world);
        EXPECT_EQ(world.provider->calls, Calls{c.call}) << c.name;
    }
}

TEST_F(AdsBridgeTest, WithoutABridgeEveryPlacementIsANoOp) {
    world.Load("Bare");
    world.Frames(1);
    // The instance is static and not part of this world, so a bridge left over from elsewhere
    // would spoil the test; it stops here in that case.
    ASSERT_FALSE(AdsBridge::instance);
    for (const PlacementCase& c : kPlacements) {
        c.ask(world);
        // The list is not cleared between cases, so one stray call also fails the cases after it.
        EXPECT_EQ(world.provider->calls, Calls{}) << c.name;
    }
}

TEST_F(AdsBridgeTest, ACompletedRewardedVideoChangesNothing) {
    world.Load("Level");
    world.Frames(1);
    ShowRewardedVideoAd(AdPlacement::VideoButton);
    // The provider holds the callback that reports the outcome. The test calls it below in place
    // of a real video, so it must be set.
    ASSERT_TRUE(world.provider->watched);
    const std::size_t objects = world.engine.scene().objectCount();
    const float timeScale = world.engine.time().timeScale;

    world.provider->watched(true);
    // Two frames give any delayed effect, such as a scene load or a new object, time to show
    // before the comparisons.
    world.Frames(2);
    EXPECT_EQ(world.engine.scene().objectCount(), objects);
    EXPECT_EQ(world.engine.time().timeScale, timeScale);
    EXPECT_EQ(world.engine.scenes().activeName(), "Level");
    // The request itself is still the last call, so the outcome led to no further one.
    EXPECT_EQ(world.provider->calls.back(), "video video button") << "nothing more is asked";

    // An outcome that comes after the bridge is gone is dropped too.
    world.engine.scene().Destroy(AdsBridge::instance->gameObject());
    world.Frames(1);
    // There is nothing to compare here: the test passes if the callback returns normally with its
    // bridge already destroyed.
    world.provider->watched(true);
}

}  // namespace
}  // namespace kurokumo::test
