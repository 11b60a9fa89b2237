// The clip viewer scene, loaded from the game's content, stepped through with scripted keys.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "NinjaContent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "viewer/ClipViewer.h"

namespace kurokumo::test {
namespace {

// Loads the real viewer scene into the engine, optionally with changed fields, and drives it frame
// by frame with scripted key taps. LoadViewer() comes first, because it sets the two pointers that
// ClipTime() and most tests use; Keys() then adds the taps and Run() plays them.
class ClipViewerTest : public NinjaContent {
protected:
    static constexpr double kFrame = 0.02;  // s

    // The viewer scene, with the viewer's fields changed by `fields` (a JSON object), run one frame.
    void LoadViewer(const nlohmann::json& fields = nlohmann::json::object()) {
        std::ifstream file(kContent + "/scenes/ClipViewer.json");
        ASSERT_TRUE(file);
        nlohmann::json scene = nlohmann::json::parse(file);
        for (auto& object : scene.at("objects")) {
            if (object.value("name", "") != "Ninja") continue;
            for (auto& component : object.at("components")) {
                // Overwrites the given fields and keeps the rest, in the parsed copy only; the
                // scene file itself is not changed.
                if (component.at("type") == "ClipViewer") component.update(fields);
            }
        }
        // LoadText() gives back a message only on failure, so an absent one is turned into empty
        // text, and a real one is printed by the assertion.
        ASSERT_EQ(LoadText(scene.dump()).value_or(""), "");
        engine::GameObject* ninja = engine.scene().Find("Ninja");
        ASSERT_NE(ninja, nullptr);
        viewer = ninja->GetComponent<ClipViewer>();
        player = ninja->GetComponent<engine::ClipPlayer>();
        ASSERT_NE(viewer, nullptr);
        ASSERT_NE(player, nullptr);
        // One frame lets the viewer start and choose its clip, so tests can read its state as soon
        // as this returns.
        Run(1);
    }

    void Keys(const std::string& steps) {
        // The steps are the inside of a JSON array, so several taps have to be joined with commas
        // by the caller.
        engine::TimelineParse parsed = engine::ParseTimeline(R"({ "steps": [ )" + steps + " ] }", "keys.json");
        ASSERT_EQ(parsed.error, "");
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
    }
    static std::string Tap(int frame, const char* key) {
        return R"({ "frame": )" + std::to_string(frame) + R"(, "keys": { ")" + key + R"(": "tap" } })";
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    float ClipTime() { return (*player)[viewer->clipName()]->time; }
    // Adds a half before the cast so as to round to the nearest frame: 0.034 s is 1.7 frames and
    // gives 2, where the cast alone would give 1.
    static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

    engine::Log::Capture log;
    ClipViewer* viewer = nullptr;
    engine::ClipPlayer* player = nullptr;
};

TEST_F(ClipViewerTest, ShowsTheHeroIdlingFirstWithItsNameAndEveryClipOfHisSet) {
    LoadViewer();
    EXPECT_EQ(viewer->clipName(), "idle");
    EXPECT_EQ(viewer->clipCount(), player->states().size());
    EXPECT_EQ(viewer->clipCount(), 86u);
    EXPECT_TRUE(player->IsPlaying("idle"));
    const auto caption = viewer->Caption();
    ASSERT_FALSE(caption.empty());
    // The caption counts from 1, while clipIndex() counts from 0.
    EXPECT_NE(caption[0].find("1/86"), std::string::npos) << caption[0];
    EXPECT_NE(caption[0].find("idle"), std::string::npos) << caption[0];
    Run(10);
    // Each captured line becomes a failure that shows its text, so the ordinary scene has to load
    // and run without logging anything.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

TEST_F(ClipViewerTest, ArrowsStepThroughTheClipsAndWrapAround) {
    // Steps right to 1 and 2, left to 1 and 0, and once more left to the last clip. The checks run
    // after frames 2, 4, 8 and 10, so each sees the taps up to then and none of the later ones.
    LoadViewer();
    const std::string last = player->states().back()->name();
    Keys(Tap(1, "RightArrow") + ", " + Tap(3, "RightArrow") + ", " + Tap(5, "LeftArrow") + ", " + Tap(7, "LeftArrow") +
         ", " + Tap(9, "LeftArrow"));
    const std::string second = player->states()[1]->name();
    Run(2);
    EXPECT_EQ(viewer->clipName(), second);
    EXPECT_TRUE(player->IsPlaying(second));
    EXPECT_FALSE(player->IsPlaying("idle"));
    Run(2);
    EXPECT_EQ(viewer->clipIndex(), 2u);
    Run(4);
    EXPECT_EQ(viewer->clipName(), "idle");
    Run(2);
    EXPECT_EQ(viewer->clipName(), last);
    EXPECT_NE(viewer->Caption()[0].find("86/86"), std::string::npos) << viewer->Caption()[0];
}

TEST_F(ClipViewerTest, SpaceFreezesTheClipAndSPlaysItSlowly) {
    LoadViewer();
    // Pauses at frame 1, resumes at 21 and turns on slow motion at 22. The runs of 1 and 19 frames
    // end just before the second tap, and the next 2 frames take in both remaining taps.
    Keys(Tap(1, "Space") + ", " + Tap(21, "Space") + ", " + Tap(22, "S"));
    Run(1);
    const float frozenAt = ClipTime();
    Run(19);
    EXPECT_TRUE(viewer->paused());
    EXPECT_FLOAT_EQ(ClipTime(), frozenAt);
    EXPECT_NE(viewer->Caption()[1].find("PAUSED"), std::string::npos);
    Run(2);
    EXPECT_FALSE(viewer->paused());
    EXPECT_TRUE(viewer->slowMotion());
    const float slowFrom = ClipTime();
    Run(40);  // 0.8 s
    // 40 frames of 0.02 s are 0.8 s, scaled by the slow-motion factor. The tolerance is just over
    // one frame.
    EXPECT_NEAR(ClipTime() - slowFrom, 0.8f * viewer->slowMotionFactor, 0.021f);
}

TEST_F(ClipViewerTest, StepsPauseToo) {
    LoadViewer();
    Keys(Tap(1, "Space") + ", " + Tap(2, "RightArrow"));
    Run(12);
    EXPECT_EQ(viewer->clipIndex(), 1u);
    // The pause carries over to the newly chosen clip, which therefore stays at its first moment
    // through the remaining frames.
    EXPECT_FLOAT_EQ(ClipTime(), 0.0f);
}

// Once clips stop at their end and ClampForever ones stay there; the viewer plays either again.
class ClipViewerEndTest : public ClipViewerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClipViewerEndTest, HoldsTheEndOfAClipAMomentThenPlaysItAgain) {
    LoadViewer({{"startClip", GetParam()}});
    ASSERT_EQ(viewer->clipName(), GetParam());
    const float length = (*player)[GetParam()]->length();
    // Stops halfway through the hold. The name is checked because the viewer must stay on this
    // clip and not move on to the next.
    Run(Frames(length + viewer->holdAtEnd * 0.5f));
    EXPECT_EQ(viewer->clipName(), GetParam());
    // Runs the other half of the hold and 0.2 s more, so the clip should be about 0.2 s into its
    // replay. The bounds of 0 and 0.3 allow for frame rounding and the frame spent loading.
    Run(Frames(viewer->holdAtEnd * 0.5f + 0.2f));
    EXPECT_TRUE(player->IsPlaying(GetParam()));
    EXPECT_GT(ClipTime(), 0.0f);
    EXPECT_LT(ClipTime(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(WrapModes, ClipViewerEndTest, ::testing::Values("roll", "land"));

struct SwordCase {
    const char* clip;
    bool inHand;
};

class ClipViewerSwordTest : public ClipViewerTest, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(ClipViewerSwordTest, ShowsTheSwordInHandForSwordClipsAndOnTheBackOtherwise) {
    LoadViewer({{"startClip", GetParam().clip}});
    const engine::GameObject* hand = viewer->handSword.get();
    const engine::GameObject* holster = viewer->holsterSword.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(holster, nullptr);
    // The two swords are opposites: in each case one is active and the other is not, so the hero
    // never shows two or none.
    EXPECT_EQ(hand->activeSelf(), GetParam().inHand);
    EXPECT_EQ(holster->activeSelf(), !GetParam().inHand);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipViewerSwordTest,
                         ::testing::Values(SwordCase{"sword_slash1", true}, SwordCase{"sword_idle", true},
                                           SwordCase{"idle", false}, SwordCase{"unarmed_kick1", false}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST_F(ClipViewerTest, StartsAtTheGivenClipTimeAndPause) {
    // Starting paused keeps the time at exactly 0.3 through the extra frames; a running clip would
    // have moved on by 0.1 s.
    LoadViewer({{"startClip", "jogging"}, {"startTime", 0.3}, {"startPaused", true}});
    Run(5);
    EXPECT_EQ(viewer->clipName(), "jogging");
    EXPECT_FLOAT_EQ(ClipTime(), 0.3f);
}

TEST_F(ClipViewerTest, AnUnknownStartClipIsNamedAndTheFirstClipShows) {
    LoadViewer({{"startClip", "moonwalk"}});
    EXPECT_EQ(viewer->clipName(), "idle");
    // Exactly one line, so the message must not repeat and the fallback must not log anything of
    // its own.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("'moonwalk'"), std::string::npos) << log.lines()[0].text;
}

TEST_F(ClipViewerTest, WithoutAClipPlayerItSaysSoOnceAndShowsNothing) {
    // Loads its own scene with a viewer but no ClipPlayer. LoadViewer() would stop at its null
    // checks here, so the component is looked up by hand further down.
    ASSERT_EQ(LoadText(R"({ "objects": [ { "name": "Stand", "components": [ { "type": "ClipViewer" } ] } ] })").value_or(""), "");
    // The taps make the viewer handle stepping and pausing with no clips to act on; neither may
    // add a second log line.
    Keys(Tap(2, "RightArrow") + ", " + Tap(3, "Space"));
    Run(5);
    const auto* lonely = engine.scene().Find("Stand")->GetComponent<ClipViewer>();
    EXPECT_EQ(lonely->clipName(), "");
    EXPECT_TRUE(lonely->Caption().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("'Stand'"), std::string::npos) << log.lines()[0].text;
}

}  // namespace
}  // namespace kurokumo::test
