// The local placeholder provider: real screens from the game's templates, kept across scene
// loads, running on real time so that a frozen game's ad can still be closed, one full-screen ad
// at a time, and a log line naming the placement that asked.
#include <gtest/gtest.h>

#include <string>

#include "AdsWorld.h"
#include "ads/AdInterstitialScreen.h"
#include "ads/AdVideoScreen.h"
#include "ads/LocalAdProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace kurokumo::test {
namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::PointerPhase;

// Each test gets its own engine, since gtest builds the fixture anew, so an ad, a banner or a
// frozen clock left by one test can't reach the next.
class LocalAdProviderTest : public ::testing::Test {
protected:
    // Only "Level" holds a bridge; "Next" has none, so whatever ads still work after loading
    // "Next" must have come along from "Level". The one frame at the end lets the bridge start and
    // ask for its banner before a test looks.
    void SetUp() override {
        world.AddScene("Level", kBridgeObject + R"(, { "name": "Ground" })");
        world.AddScene("Next", R"({ "name": "Ground" })");
        world.Load("Level");
        world.Frames(1);
    }
    LocalAdProvider& provider() {
        // The cast is unchecked. It holds because the world below is built without a recording
        // provider, which leaves the local one in the ad network.
        return static_cast<LocalAdProvider&>(*world.engine.Service<AdNetwork>().provider());
    }
    // Looks a part up by its slash-separated path below the screen's root. A null screen or an
    // unknown path gives null, so callers can chain this straight after fullScreenAd().
    GameObject* Part(GameObject* screen, const std::string& path) {
        if (!screen) return nullptr;
        engine::Transform* found = screen->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // An absent part gives "<missing>", so a comparison fails with readable output instead of
    // reading through null. A part that is found must carry a Text component.
    std::string TextOf(GameObject* screen, const std::string& path) {
        GameObject* part = Part(screen, path);
        return part ? part->GetComponent<engine::Text>()->text : "<missing>";
    }
    // A mouse click in the middle of a button.
    void Click(GameObject* button) {
        // The assertion leaves only this helper; the calling test goes on after the failure is
        // recorded.
        ASSERT_NE(button, nullptr);
        // Pointer positions are fractions of the screen, not pixels: a button centred at (960,
        // 540) on the 1920x1080 screen is clicked at (0.5, 0.5).
        const engine::Vec2 at = button->GetComponent<engine::Button>()->screenRect().center() / engine::Vec2(1920, 1080);
        auto& pointers = world.engine.Service<engine::Pointers>();
        // Down and up are both sent before the frame runs, so a whole click fits in the single
        // frame that follows.
        pointers.Dispatch({PointerEvent::kMouse, PointerPhase::Down, at, false});
        pointers.Dispatch({PointerEvent::kMouse, PointerPhase::Up, at, false});
        world.Frames(1);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number loses none: 2.5 s gives 150.5, cut to 150 frames.
    void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    AdsWorld world{false};
};

TEST_F(LocalAdProviderTest, TheBannerIsAStripAlongTheEdgeTheBridgeNamesAndOutlastsSceneLoads) {
    GameObject* banner = provider().banner();
    ASSERT_NE(banner, nullptr);
    // Screen y grows downwards: a strip at the top has min.y at 0, and one at the bottom has max.y
    // at 1080.
    const engine::ScreenRect strip = banner->GetComponentInChildren<engine::Panel>()->screenRect();
    EXPECT_FLOAT_EQ(strip.min.y, 0.0f) << "the scene's bridge asks for the top";
    EXPECT_FLOAT_EQ(strip.min.x, 0.0f);
    EXPECT_FLOAT_EQ(strip.max.x, 1920.0f) << "a smart banner spans the screen";
    EXPECT_GT(strip.size().y, 0.0f);

    world.engine.scenes().LoadScene("Next");
    world.Frames(2);
    // Comparing pointers shows that the same object lived through the load, not that an equal
    // banner was built again.
    EXPECT_EQ(provider().banner(), banner);
    // "Next" has no bridge of its own, so this instance is the one from "Level", which must have
    // outlasted the load as well.
    AdsBridge::instance->Position = BannerPosition::Bottom;
    AdsBridge::instance->ShowBanner();
    EXPECT_EQ(provider().banner(), banner) << "asking again moves the banner, it adds none";
    EXPECT_FLOAT_EQ(banner->GetComponentInChildren<engine::Panel>()->screenRect().max.y, 1080.0f);
}

TEST_F(LocalAdProviderTest, AnInterstitialSaysWhoAskedAndClosesOnlyAfterItsCountdownEvenWhileTheGameIsFrozen) {
    engine::Log::Capture log;
    world.engine.SetTimeScale(0.0f);  // the pause button asks as it freezes the game
    ShowInterstitialAd(AdPlacement::Pause);
    EXPECT_TRUE(log.Contains("Ads: interstitial for \"pause\""));
    GameObject* ad = provider().fullScreenAd();
    ASSERT_NE(ad, nullptr);
    world.Frames(1);
    EXPECT_EQ(TextOf(ad, "Shade/Card/AskedBy"), "asked by: pause");
    // At most one frame of 1/60 s has been counted, so about 2.98 s are left and the text still
    // reads 3.
    EXPECT_EQ(TextOf(ad, "Shade/Card/Countdown"), "Close in 3");
    GameObject* close = Part(ad, "Shade/Card/Close");
    EXPECT_FALSE(close->activeSelf()) << "no close button during the countdown";

    // The handler is called directly because the hidden button can't be clicked. This shows that
    // the screen itself refuses to close, not merely that its button is out of sight.
    ad->GetComponent<AdInterstitialScreen>()->btn_Close();
    world.Frames(1);
    EXPECT_EQ(provider().fullScreenAd(), ad) << "closing is refused before the countdown ends";

    // These 180 frames follow the two already run, 182 in all or about 3.03 s, so the countdown is
    // over even with small rounding errors in the summed frame times.
    Seconds(3.0f);
    EXPECT_TRUE(close->activeSelf()) << "real time ran while game time stood still";
    EXPECT_FALSE(Part(ad, "Shade/Card/Countdown")->activeSelf());
    Click(close);
    world.Frames(1);
    EXPECT_EQ(provider().fullScreenAd(), nullptr);
    EXPECT_EQ(world.engine.time().timeScale, 0.0f) << "the ad leaves the game's time scale alone";
}

TEST_F(LocalAdProviderTest, OneFullScreenAdAtATimeAndItOutlastsASceneLoad) {
    engine::Log::Capture log;
    ShowInterstitialAd(AdPlacement::LevelComplete);
    GameObject* ad = provider().fullScreenAd();
    ASSERT_NE(ad, nullptr);
    // Both requests are turned down, not queued: each logs its reason, and the ad on screen stays
    // the same object.
    ShowInterstitialAd(AdPlacement::Idle);
    ShowRewardedVideoAd(AdPlacement::VideoButton);
    EXPECT_TRUE(log.Contains("Ads: no interstitial for \"idle\": another ad is on screen"));
    EXPECT_TRUE(log.Contains("Ads: no rewarded video for \"video button\": another ad is on screen"));
    EXPECT_EQ(provider().fullScreenAd(), ad);

    world.engine.scenes().LoadScene("Next");  // the next-level button under the ad
    world.Frames(1);
    EXPECT_EQ(provider().fullScreenAd(), ad);
    Seconds(3.0f);
    // The click runs a frame, after which the ad counts as closed and the request on the next line
    // is accepted.
    Click(Part(ad, "Shade/Card/Close"));
    ShowInterstitialAd(AdPlacement::Idle);
    EXPECT_NE(provider().fullScreenAd(), nullptr) << "the next one shows once the first is closed";
}

TEST_F(LocalAdProviderTest, ARewardedVideoFillsItsBarOnRealTimeAndReportsOnce) {
    engine::Log::Capture log;
    // With game time stopped, the bar below can only fill from real time.
    world.engine.SetTimeScale(0.0f);
    ShowRewardedVideoAd(AdPlacement::MainMenuVideo);
    GameObject* ad = provider().fullScreenAd();
    ASSERT_NE(ad, nullptr);
    auto* fill = Part(ad, "Shade/Card/Bar/Fill")->GetComponent<engine::UiImage>();
    Seconds(2.5f);
    // 150 frames are 2.5 s, and a half-full bar there means the video lasts 5 s. The 2.5 s that
    // remain are shown as 3.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(TextOf(ad, "Shade/Card/TimeLeft"), "3 s left");
    EXPECT_EQ(TextOf(ad, "Shade/Card/Close/Label"), "Skip");
    EXPECT_EQ(log.Count("watched to the end"), 0);

    // The total is now 330 frames or 5.5 s, half a second past the end, so the report is due
    // before the screen is closed.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(TextOf(ad, "Shade/Card/Close/Label"), "Close");
    EXPECT_EQ(log.Count("Ads: rewarded video for \"main menu video\" watched to the end"), 1);
    // Closing after the end must add no second report, neither another "watched" nor a "closed
    // early"; the counts below check both.
    Click(Part(ad, "Shade/Card/Close"));
    world.Frames(1);
    EXPECT_EQ(provider().fullScreenAd(), nullptr);
    EXPECT_EQ(log.Count("watched to the end"), 1);
    EXPECT_EQ(log.Count("closed early"), 0) << "one report per video";
}

TEST_F(LocalAdProviderTest, ASkippedRewardedVideoReportsThatItWasNotWatched) {
    engine::Log::Capture log;
    ShowRewardedVideoAd(AdPlacement::VideoButton);
    GameObject* ad = provider().fullScreenAd();
    ASSERT_NE(ad, nullptr);
    Seconds(1.0f);
    Click(Part(ad, "Shade/Card/Close"));
    // Together with the first second this makes 7 s, well past the video's 5 s. A skipped video
    // that went on running unseen would have reported itself as watched by now.
    Seconds(6.0f);
    EXPECT_EQ(log.Count("Ads: rewarded video for \"video button\" closed early"), 1);
    EXPECT_EQ(log.Count("watched to the end"), 0);
    EXPECT_EQ(provider().fullScreenAd(), nullptr);
}

}  // namespace
}  // namespace kurokumo::test
