// The idle interstitial: asked for after incTime seconds of game time without a touch, held off
// by a held touch, with a full countdown after the release, and frozen with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "AdsWorld.h"
#include "ads/AdRun.h"
#include "engine/core/Log.h"

namespace kurokumo::test {
namespace {

// Each test starts one frame into a 2 s idle stretch, in a scene with a bridge and one AdRun.
// Tests then run frames and watch the provider's list of calls for "interstitial idle".
class AdRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddScene("Level", kBridgeObject + R"(, { "name": "Idle", "components": [{ "type": "AdRun", "incTime": 2 }] })");
        world.Load("Level");
        world.Frames(1);
        // Drops what the bridge asked for at its start. The frame just run still counts towards
        // the first stretch.
        world.provider->calls.clear();
    }
    int Interstitials() const {
        return static_cast<int>(std::count(world.provider->calls.begin(), world.provider->calls.end(), "interstitial idle"));
    }
    // Frames until the next idle interstitial, at most `limit`.
    int FramesToInterstitial(int limit, double frame = AdsWorld::kFrame) {
        // Compares with the count so far, so the helper can be called again without clearing the
        // list.
        const int before = Interstitials();
        for (int i = 1; i <= limit; ++i) {
            world.engine.Frame(frame);
            if (Interstitials() > before) return i;
        }
        // Far from every expected frame count, so an ad that does not come fails the caller's
        // check.
        return -1;
    }

    AdsWorld world;
};

TEST_F(AdRunTest, AnInterstitialComesAfterEveryIdleStretch) {
    // 2 s at 60 fps is 120 frames, and SetUp has used one of them. The tolerance of one frame
    // absorbs rounding in the summed frame times.
    EXPECT_NEAR(FramesToInterstitial(300), 119, 1) << "2 s at 60 fps, counted from the first frame";
    EXPECT_NEAR(FramesToInterstitial(300), 120, 1) << "and again a full stretch later";
}

TEST_F(AdRunTest, TheIdleStretchIsTheSameAtEveryFrameRate) {
    for (const double fps : {30.0, 60.0, 90.0, 120.0, 144.0}) {
        const int frames = FramesToInterstitial(1000, 1.0 / fps);
        // The allowance is one frame at the rate under test: at 144 fps the ad is due after 288
        // frames, give or take one.
        EXPECT_NEAR(frames / fps, 2.0, 1.0 / fps + 1e-6) << fps << " fps";
    }
}

TEST_F(AdRunTest, AHeldTouchHoldsItOffAndItsReleaseStartsAFullCountdown) {
    engine::Log::Capture log;
    world.input.Hold(engine::PrimaryPointer{});
    // Five times incTime, long enough for several ads if the touch did not hold them off.
    world.Frames(60 * 10);
    EXPECT_EQ(Interstitials(), 0) << "ten seconds of a held touch";
    EXPECT_EQ(log.Count("Button IsPressed"), 1) << "once per press, not per frame";

    world.input.Release(engine::PrimaryPointer{});
    EXPECT_NEAR(FramesToInterstitial(300), 120, 1) << "the whole stretch from the release";

    world.Frames(60);  // halfway through the next stretch
    world.input.Hold(engine::PrimaryPointer{});
    world.Frames(1);
    world.input.Release(engine::PrimaryPointer{});
    // A clock that the tap only paused would fire after about 60 frames; 120 shows that it started
    // again.
    EXPECT_NEAR(FramesToInterstitial(300), 120, 1) << "a tap winds the clock back to the start";
    EXPECT_EQ(log.Count("Button IsPressed"), 2);
}

TEST_F(AdRunTest, PlayingWithKeysMouseOrControllerHoldsItOffToo) {
    // One function both starts and ends each kind of play, so the loop can treat them alike. The
    // small negative "Mouse X" value checks that movement in the negative direction counts too.
    const struct {
        const char* what;
        std::function<void(PlayerInput&, bool)> play;
    } cases[] = {
        {"jump held", [](PlayerInput& in, bool on) { on ? in.Hold(std::string("Jump")) : in.Release(std::string("Jump")); }},
        {"walking", [](PlayerInput& in, bool on) { in.SetAxis("Vertical", on ? 1.0f : 0.0f); }},
        {"looking round", [](PlayerInput& in, bool on) { in.SetAxis("Mouse X", on ? -0.2f : 0.0f); }},
    };
    for (const auto& c : cases) {
        c.play(world.input, true);
        world.Frames(60 * 5);
        EXPECT_EQ(Interstitials(), 0) << c.what;
        c.play(world.input, false);
        EXPECT_NEAR(FramesToInterstitial(300), 120, 1) << c.what;
        // The wait above ended with an ad, which would break the next case's check for zero.
        world.provider->calls.clear();
    }
}

TEST_F(AdRunTest, TheClockStandsStillWhileTheGameIsFrozen) {
    world.Frames(60);
    world.engine.SetTimeScale(0.0f);
    world.Frames(60 * 10);
    EXPECT_EQ(Interstitials(), 0);
    world.engine.SetTimeScale(1.0f);
    // 120 frames less SetUp's one and the 60 before the freeze leave 59, within the tolerance; the
    // 600 frozen frames add nothing.
    EXPECT_NEAR(FramesToInterstitial(300), 60, 1) << "the second left of the stretch";
}

// Stands outside the fixture, whose SetUp would load a valid scene first. No frame is run: the
// load itself must report the error.
TEST(AdRunContent, AnIdleStretchOfZeroIsALoadError) {
    AdsWorld world;
    world.AddScene("Level", R"({ "name": "Idle", "components": [{ "type": "AdRun", "incTime": 0 }] })");
    const auto error = world.engine.scenes().LoadNow("Level");
    ASSERT_TRUE(error);
    // Looks only for the field's name, so the rest of the message may be reworded freely.
    EXPECT_NE(error->find("'incTime'"), std::string::npos) << *error;
}

}  // namespace
}  // namespace kurokumo::test
