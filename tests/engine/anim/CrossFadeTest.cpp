/*
 * Checks how ClipPlayer moves between clips: cross-fades, hard switches, stops, queued clips and
 * the default clip. Each test gives the player commands, steps the engine in frames of 0.25 s and
 * reads the time and weight of the states it keeps by clip name. Fades and clip times advance with
 * the frames, while Play, Stop and a fade of zero seconds take effect within the call. A state
 * whose weight has faded to zero stops and rewinds, and several tests build on that.
 */
#include <gtest/gtest.h>

#include "ClipRig.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::Hold;
using testing::Ramp;

class CrossFade : public testing::ClipRig {
  protected:
    // One clip for each way of ending: "walk" goes round, "land" holds its last pose and still
    // counts as playing, "roll" stops by itself after four frames. The 2 s of "walk" let a test
    // read 1.5 s without a wrap.
    void SetUp() override {
        player.AddClip(Ramp("walk", 2.0f, WrapMode::Loop));
        player.AddClip(Ramp("land", 1.0f, WrapMode::ClampForever));
        player.AddClip(Ramp("roll", 1.0f, WrapMode::Once));
    }
};

TEST_F(CrossFade, WeightsMoveAtAFixedPaceEvenWhenAskedEveryFrame) {
    player.Play("walk");
    for (int frame = 1; frame <= 2; ++frame) {
        // Asking again must not stretch the fade. If each call spread the remaining weight over a
        // new full second, the second frame would add 0.75 * 0.25 = 0.1875 and reach 0.4375
        // instead of 0.5.
        player.CrossFade("land", 1.0f);
        Run(1);
        EXPECT_NEAR(State("land").weight, 0.25f * frame, 1e-5f);
        EXPECT_NEAR(State("walk").weight, 1.0f - 0.25f * frame, 1e-5f);
    }
    // Still asked every frame, the fade ends on time instead of creeping towards its end.
    for (int frame = 3; frame <= 4; ++frame) {
        player.CrossFade("land", 1.0f);
        Run(1);
    }
    EXPECT_FLOAT_EQ(State("land").weight, 1.0f);
    // At weight 0 the outgoing clip is stopped, not left running unseen.
    EXPECT_FALSE(player.IsPlaying("walk"));
}

TEST_F(CrossFade, AStateThatStillHasWeightIsNotRestarted) {
    player.CrossFade("walk");
    Run(2);
    EXPECT_NEAR(State("walk").time, 0.5f, 1e-5f);

    player.CrossFade("walk");  // again, as a state routine does every frame
    Run(1);
    EXPECT_NEAR(State("walk").time, 0.75f, 1e-5f);

    player.CrossFade("land", 1.0f);
    Run(2);  // walk is half faded out
    // Here "walk" stands at 1.25 s with weight 0.5. It turns back from there: one frame later it
    // is at 1.5 s and 0.75, where a restart would show 0.25 s.
    player.CrossFade("walk", 1.0f);
    Run(1);
    EXPECT_NEAR(State("walk").time, 1.5f, 1e-5f);
    EXPECT_NEAR(State("walk").weight, 0.75f, 1e-5f);
}

TEST_F(CrossFade, AHeldClipFadedOutIsRewoundAndPlaysFromItsStartNextTime) {
    player.Play("land");
    // 1.5 s over a clip of 1 s, so the time would read 1.5 if it were not held.
    Run(6);
    EXPECT_FLOAT_EQ(State("land").time, 1.0f);  // held at its end
    EXPECT_TRUE(player.IsPlaying("land"));

    player.CrossFade("walk", 0.5f);
    // Two frames are the whole 0.5 s fade, so "land" reaches weight 0 in the second one.
    Run(2);
    EXPECT_FALSE(player.IsPlaying("land"));
    EXPECT_EQ(State("land").time, 0.0f);
    EXPECT_EQ(State("land").weight, 0.0f);

    player.CrossFade("land", 0.5f);
    Run(1);
    // Without the rewind "land" would come back at 1.0 s, frozen in its last pose.
    EXPECT_NEAR(State("land").time, 0.25f, 1e-5f);
}

TEST_F(CrossFade, AOnceClipThatEndedPlaysAgainOnTheNextCrossFade) {
    player.CrossFade("roll", 0.25f);
    // Four frames reach the clip's end at 1 s; it stops there by itself, with no other clip fading
    // it out.
    Run(4);
    EXPECT_FALSE(player.IsPlaying("roll"));
    EXPECT_EQ(State("roll").time, 0.0f);

    player.CrossFade("roll", 0.25f);
    Run(1);
    EXPECT_TRUE(player.IsPlaying("roll"));
    EXPECT_NEAR(State("roll").time, 0.25f, 1e-5f);
}

TEST_F(CrossFade, TwoCrossFadesInOneFrameLeaveTheLastOneAsTarget) {
    player.Play("walk");
    player.CrossFade("roll", 0.5f);
    player.CrossFade("land", 0.5f);  // "roll" never gets weight and stops
    Run(1);
    EXPECT_FALSE(player.IsPlaying("roll"));
    // One frame is half of the 0.5 s fade, so "walk" and "land" share the weight as if "roll" had
    // never been asked for.
    EXPECT_NEAR(State("land").weight, 0.5f, 1e-5f);
    EXPECT_NEAR(State("walk").weight, 0.5f, 1e-5f);
}

TEST_F(CrossFade, AFadeOfZeroSecondsSwitchesAtOnce) {
    player.Play("walk");
    player.CrossFade("land", 0.0f);
    // Checked before any frame has run: the switch may not wait for the next update.
    EXPECT_FALSE(player.IsPlaying("walk"));
    EXPECT_EQ(State("land").weight, 1.0f);
}

TEST_F(CrossFade, PlayStopAndIsPlaying) {
    player.Play("walk");
    Run(1);
    player.Play("land");
    EXPECT_TRUE(player.IsPlaying("land"));
    EXPECT_FALSE(player.IsPlaying("walk"));
    // Play stops and rewinds the other clip at once, without a fade.
    EXPECT_EQ(State("walk").time, 0.0f);
    Run(1);

    player.Play("land");  // already playing: keeps its time
    EXPECT_NEAR(State("land").time, 0.25f, 1e-5f);

    player.Stop("land");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(State("land").time, 0.0f);

    player.Play("walk");
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(CrossFade, AQueuedClipStartsWhenTheOthersHaveEnded) {
    player.Play("roll");
    player.Queue("land");
    EXPECT_FALSE(player.IsPlaying("land"));
    Run(4);  // "roll" ends in the fourth frame and hands over to "land" at its start
    EXPECT_FALSE(player.IsPlaying("roll"));
    EXPECT_TRUE(player.IsPlaying("land"));
    EXPECT_EQ(State("land").time, 0.0f);

    player.Stop();
    player.Queue("roll");  // nothing plays: starts at once
    EXPECT_TRUE(player.IsPlaying("roll"));
    player.Queue("land");
    player.Stop();  // forgets the queue
    // Five frames outlast the 1 s of "roll". Had the queue survived Stop, "land" would have
    // started by now, and as it holds its end it would still be playing.
    Run(5);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(CrossFade, UnknownNamesFailWithOneErrorAndChangeNothing) {
    player.Play("walk");
    Log::Capture log;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(player.CrossFade("sprint"));
        EXPECT_FALSE(player.Play("sprint"));
        EXPECT_FALSE(player.Queue("sprint"));
        Run(1);
    }
    // Nine failed calls over three frames give one line, so a routine that asks every frame does
    // not flood the log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "ClipPlayer on 'rig': no clip named 'sprint'");
    EXPECT_TRUE(player.IsPlaying("walk"));
    EXPECT_FALSE(player.IsPlaying("sprint"));
    // Looking up an unknown name gives null and adds no state.
    EXPECT_EQ(player["sprint"], nullptr);
}

TEST_F(CrossFade, AMissingClipIsNotAdded) {
    Log::Capture log;
    player.AddClip(nullptr);
    EXPECT_TRUE(log.Contains("ClipPlayer on 'rig': cannot add a missing clip"));
    EXPECT_EQ(player.states().size(), 3u);
}

TEST_F(CrossFade, TheDefaultClipPlaysWhenThePlayerStarts) {
    // A second rig with a "spine" of its own, as a player looks for its bones below its own
    // object. The fixture's player, which has no default clip, serves as the comparison.
    GameObject& other = engine.scene().CreateObject("other");
    engine.scene().CreateObject("spine", &other.transform());
    auto& otherPlayer = other.AddComponent<ClipPlayer>();
    otherPlayer.AddClip(Hold("idle", 0.0f, 0.0f));
    // Set before the first frame, because the player reads it when it starts.
    otherPlayer.defaultClip = "idle";
    EXPECT_FALSE(otherPlayer.isPlaying());
    Run(1);
    EXPECT_TRUE(otherPlayer.IsPlaying("idle"));
    EXPECT_FALSE(player.isPlaying());  // no default clip
}

}  // namespace
}  // namespace engine
