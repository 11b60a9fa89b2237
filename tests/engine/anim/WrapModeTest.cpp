/*
 * Checks what each WrapMode does when a clip's time runs past either end, and how modes are set
 * and named. A table drives one player through a 1 s ramp clip whose bone position equals the
 * sampled time, so a state's own time and the time used for the pose can be compared. The other
 * tests cover where a state takes its mode from and the text names of the modes.
 */
#include <gtest/gtest.h>

#include "engine/anim/WrapMode.h"

#include "ClipRig.h"

namespace engine {
namespace {

using testing::Ramp;

class WrapModes : public testing::ClipRig {};

TEST_F(WrapModes, TimeAndPoseAtEachEndFollowTheWrapMode) {
    struct Case {
        const char* what;
        WrapMode mode;
        float speed;
        float startTime;  // s
        int frames;       // of 0.25 s, over a clip of 1 s
        bool playing;
        float time;     // s
        float sampled;  // s, read from the bone
    };
    // Ping-pong keeps its time over a period of 2 s: six frames give 1.5, sampled on the way back
    // at 2 - 1.5 = 0.5, and nine give 2.25 - 2 = 0.25. A Once clip stops on reaching 1.0 and
    // rewinds its time to 0, but the bone keeps the 0.75 of the frame before.
    const Case cases[] = {
        {"once before its end", WrapMode::Once, 1.0f, 0.0f, 3, true, 0.75f, 0.75f},
        {"once at its end stops, rewinds, leaves the last pose", WrapMode::Once, 1.0f, 0.0f, 4, false, 0.0f,
         0.75f},
        {"once backwards from its end", WrapMode::Once, -1.0f, 1.0f, 2, true, 0.5f, 0.5f},
        {"once backwards past its start stops", WrapMode::Once, -1.0f, 1.0f, 5, false, 0.0f, 0.0f},
        {"loop wraps to its start", WrapMode::Loop, 1.0f, 0.0f, 5, true, 0.25f, 0.25f},
        {"loop backwards wraps to its end", WrapMode::Loop, -1.0f, 0.0f, 1, true, 0.75f, 0.75f},
        {"loop at double speed", WrapMode::Loop, 2.0f, 0.0f, 3, true, 0.5f, 0.5f},
        {"ping-pong comes back", WrapMode::PingPong, 1.0f, 0.0f, 6, true, 1.5f, 0.5f},
        {"ping-pong after a full period", WrapMode::PingPong, 1.0f, 0.0f, 9, true, 0.25f, 0.25f},
        {"clamp holds its end and keeps playing", WrapMode::ClampForever, 1.0f, 0.0f, 6, true, 1.0f, 1.0f},
        {"clamp backwards holds its start", WrapMode::ClampForever, -1.0f, 0.0f, 2, true, 0.0f, 0.0f},
        {"speed 0 holds still", WrapMode::Loop, 0.0f, 0.5f, 3, true, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.AddClip(Ramp("ramp", 1.0f, c.mode));
        // Fetched anew each round, after the clip is added again under the same name with another
        // mode.
        AnimationState& ramp = State("ramp");
        ramp.speed = c.speed;
        player.Play("ramp");
        // Set after Play, so the start time holds whatever Play does to it.
        ramp.time = c.startTime;
        Run(c.frames);
        EXPECT_EQ(player.IsPlaying("ramp"), c.playing);
        EXPECT_NEAR(ramp.time, c.time, 1e-5f);
        EXPECT_NEAR(spine.localPosition().x, c.sampled, 1e-5f);
        // Play leaves a running clip's time alone, so each round must end stopped for the next to
        // start afresh.
        player.Stop();
    }
}

TEST_F(WrapModes, StatesStartWithTheClipsModeAndTakeThePlayersWhenSet) {
    player.AddClip(Ramp("loop", 1.0f, WrapMode::Loop));
    player.AddClip(Ramp("held", 1.0f, WrapMode::ClampForever));
    EXPECT_EQ(State("loop").wrapMode, WrapMode::Loop);
    EXPECT_EQ(State("held").wrapMode, WrapMode::ClampForever);

    player.SetWrapMode(WrapMode::Once);
    player.Play("loop");
    Run(5);
    EXPECT_FALSE(player.IsPlaying("loop"));
    // The player's mode reaches every state it already has, even this one, which never played.
    EXPECT_EQ(State("held").wrapMode, WrapMode::Once);
}

TEST(WrapModeNames, ReadBackAsTheirModeAndUnknownNamesAreRefused) {
    for (WrapMode mode : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
        EXPECT_EQ(WrapModeFromName(WrapModeName(mode)), mode) << WrapModeName(mode);
    }
    // The round trip above would pass with any consistent spelling; this pins one down.
    EXPECT_EQ(WrapModeName(WrapMode::ClampForever), "ClampForever");
    // Names are matched by case: "Loop" reads back, "loop" does not.
    EXPECT_FALSE(WrapModeFromName("loop"));
    EXPECT_FALSE(WrapModeFromName(""));
}

}  // namespace
}  // namespace engine
