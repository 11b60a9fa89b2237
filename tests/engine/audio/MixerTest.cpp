/*
 * Checks the mixer alone, without an engine or a device. Voices are started on small clips and Mix
 * is called directly; the size of the buffer decides how many frames go by. Output is interleaved
 * left and right. Since the clips are constants or ramps, the mixed values show both the gain of a
 * voice and its place in the clip, and the handle from Start tells whether the voice still plays
 * and where it stands.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include "TestClips.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::MakeClip;
using testing::RampClip;

// Output at 100 Hz, the rate of the test clips, so one output frame is one clip frame.
class MixerTest : public ::testing::Test {
protected:
    // Mixes `frames` frames and returns the left channel.
    std::vector<float> MixLeft(std::size_t frames) {
        // Calls follow on from each other: the voices live in the fixture's mixer, so a second
        // call carries on where the first stopped.
        std::vector<float> stereo(frames * Mixer::kOutputChannels);
        mixer.Mix(stereo);
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }

    Mixer mixer{100};
};

TEST_F(MixerTest, VoicesSumScaledByTheirVolumeAndTheMasterVolume) {
    struct Case {
        float volumeA;
        float volumeB;
        float master;
        float expected;
    };
    // Row two is 0.2 * 0.5 + 0.3 = 0.4. In the last row 2 clamps to 1 and -1 to 0, which leaves
    // just the first voice's 0.2.
    const Case cases[] = {{1.0f, 1.0f, 1.0f, 0.5f},   {0.5f, 1.0f, 1.0f, 0.4f}, {1.0f, 0.0f, 1.0f, 0.2f},
                          {1.0f, 1.0f, 0.5f, 0.25f},  {1.0f, 1.0f, 0.0f, 0.0f},
                          {2.0f, -1.0f, 1.0f, 0.2f}};  // volumes clamp to 0..1
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.volumeA << " + " << c.volumeB << " at " << c.master);
        // Each row needs its own mixer: only 4 of the 10 clip frames are mixed, so voices of an
        // earlier row would still sound in the next.
        Mixer fresh{100};
        fresh.SetMasterVolume(c.master);
        fresh.Start(ConstantClip(0.2f, 10), {c.volumeA, 1.0f, false});
        fresh.Start(ConstantClip(0.3f, 10), {c.volumeB, 1.0f, false});
        std::vector<float> out(4 * Mixer::kOutputChannels);
        fresh.Mix(out);
        for (float sample : out) EXPECT_NEAR(sample, c.expected, 1e-6f);
    }
}

TEST_F(MixerTest, AOneShotVoiceEndsAtItsLastFrameAndFallsSilent) {
    const VoiceHandle voice = mixer.Start(RampClip(4, 0.1f), {});
    // Two frames more than the clip holds: index 3 is its last frame, 0.3, and indexes 4 and 5
    // must be silent.
    const std::vector<float> left = MixLeft(6);
    EXPECT_FLOAT_EQ(left[0], 0.0f);
    EXPECT_FLOAT_EQ(left[3], 0.3f);
    EXPECT_FLOAT_EQ(left[4], 0.0f);
    EXPECT_FLOAT_EQ(left[5], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(MixerTest, ALoopingVoiceWrapsToItsStart) {
    const VoiceHandle voice = mixer.Start(RampClip(3, 0.1f), {1.0f, 1.0f, true});
    // Seven frames over a three-frame loop are two full rounds and one frame, so the position is 1
    // / 100 Hz = 0.01 s.
    const std::vector<float> left = MixLeft(7);
    for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], 0.1f * static_cast<float>(i % 3), 1e-6f) << i;
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Position(voice), 0.01, 1e-9);  // one frame into its third round
}

TEST_F(MixerTest, PauseSilencesAndHoldsEveryVoiceInPlace) {
    const VoiceHandle voice = mixer.Start(RampClip(10, 0.1f), {});
    MixLeft(2);
    mixer.SetPaused(true);
    EXPECT_EQ(MixLeft(5), std::vector<float>(5, 0.0f));
    EXPECT_NEAR(mixer.Position(voice), 0.02, 1e-9);
    mixer.SetPaused(false);
    // Two frames were played before the pause, so the next value is the ramp's third, 0.2; the
    // five paused frames used up none of the clip.
    EXPECT_NEAR(MixLeft(1)[0], 0.2f, 1e-6f);
}

TEST_F(MixerTest, ClipsAreResampledToTheOutputRateAndByPitch) {
    struct Case {
        int clipRate;
        float pitch;
        std::vector<float> expected;  // left channel
    };
    // Ramp 0, 0.1, 0.2, 0.3 at the clip's rate, read with linear interpolation.
    const Case cases[] = {
        {50, 1.0f, {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.0f}},  // half rate: twice as long
        {200, 1.0f, {0.0f, 0.2f, 0.0f}},                                         // double rate: every other
        {100, 2.0f, {0.0f, 0.2f, 0.0f}},
        {100, 0.5f, {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
        Mixer fresh{100};
        // Each output frame moves the voice by clipRate / 100 * pitch clip frames: 0.5 for 50 Hz,
        // 2 for 200 Hz. At a step of 0.5 the eighth output frame reads position 3.5, past the last
        // clip frame, and 0.3 is held there instead of fading towards silence. Position 4 is the
        // end, hence the closing 0.
        fresh.Start(RampClip(4, 0.1f, c.clipRate), {1.0f, c.pitch, false});
        std::vector<float> stereo(c.expected.size() * Mixer::kOutputChannels);
        fresh.Mix(stereo);
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(stereo[2 * i], c.expected[i], 1e-6f) << i;
    }
}

TEST_F(MixerTest, MonoFeedsBothSidesAndStereoKeepsThemApart) {
    mixer.Start(MakeClip({0.1f, 0.1f}, 100, 1), {});
    mixer.Start(MakeClip({0.2f, -0.2f, 0.2f, -0.2f}, 100, 2), {});
    std::vector<float> stereo(2 * Mixer::kOutputChannels);
    mixer.Mix(stereo);
    // Left is 0.1 + 0.2 = 0.3 and right is 0.1 - 0.2 = -0.1: the mono voice adds the same value to
    // both sides.
    EXPECT_NEAR(stereo[0], 0.3f, 1e-6f);
    EXPECT_NEAR(stereo[1], -0.1f, 1e-6f);
}

TEST_F(MixerTest, LoudSumsAreClippedAndThePeakReported) {
    mixer.Start(ConstantClip(0.8f, 10), {});
    mixer.Start(ConstantClip(0.8f, 10), {});
    std::vector<float> stereo(2 * Mixer::kOutputChannels);
    // 0.8 + 0.8 = 1.6 is cut to 1.0, and the returned peak is the value after the cut.
    EXPECT_FLOAT_EQ(mixer.Mix(stereo), 1.0f);
    EXPECT_EQ(stereo, std::vector<float>(4, 1.0f));
}

TEST_F(MixerTest, AStaleHandleDoesNotReachTheVoiceThatReusedItsSlot) {
    const VoiceHandle first = mixer.Start(ConstantClip(0.1f, 1), {});
    MixLeft(2);  // the first voice ends
    const VoiceHandle second = mixer.Start(ConstantClip(0.1f, 10), {});
    // The rest of the test means nothing unless the slot was reused, so a different slot ends it
    // here.
    ASSERT_EQ(second.slot, first.slot);
    mixer.Stop(first);
    // Volume 0 through the old handle would mute the second voice if handles were matched by slot
    // alone; the 0.1 mixed below shows that it was not reached.
    mixer.Apply(first, {0.0f, 1.0f, false});
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_NEAR(MixLeft(1)[0], 0.1f, 1e-6f);
}

}  // namespace
}  // namespace engine
