/*
 * Drives AudioSource components through a whole engine, frame by frame, and checks what can be
 * seen from outside: playback time, the number of playing sounds and the peak of the output. The
 * fixture opens no device, so sound moves on by the seconds given to Engine::Frame and the
 * expected times can be worked out by counting frames. A typical test adds a source, calls Play,
 * runs some frames and reads the results. The last test leaves sources aside and checks how clips
 * are loaded and shared.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::ConstantClip;

// At this step 50 frames play the one-second clip through.
constexpr double kFrame = 0.02;  // s of real time per rendered frame

// A headless engine whose sounds play through the null backend.
class AudioSourceTest : public ::testing::Test {
protected:
    // The component is enabled inside AddComponent, before the clip is assigned, so nothing starts
    // by itself and a test has to call Play.
    AudioSource& AddSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& source = engine.scene().CreateObject("speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        return source;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    // Must stay above audio, which is initialised from it: members are built in the order they are
    // declared.
    Engine engine;
    AudioSystem& audio = engine.Service<AudioSystem>();
    // One second of 0.5 at the null backend's rate.
    std::shared_ptr<const AudioClip> second = ConstantClip(0.5f, 22050, 22050);
};

TEST_F(AudioSourceTest, ASourceAddedAtRunTimePlaysAsTheFramesGoBy) {
    RunFrames(3);
    AudioSource& source = AddSource(second);
    EXPECT_FALSE(source.isPlaying());  // no clip when it was enabled

    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 25 frames of 0.02 s reach 0.5 s, the middle of the clip.
    RunFrames(25);
    EXPECT_NEAR(source.playbackTime(), 0.5, 1e-3);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.5f);

    // The next 25 frames reach the end at 1.0 s. An ended source reports time 0, not the length of
    // its clip.
    RunFrames(25);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.playbackTime(), 0.0);
    // One more frame, with nothing left to play, brings the peak down to zero.
    RunFrames(1);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.0f);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileGameTimeStands) {
    AudioSource& source = AddSource(second);
    source.Play();
    // A scale of zero stops game time, yet ten frames must still move the sound on by 0.2 s.
    engine.SetTimeScale(0.0f);
    RunFrames(10);
    EXPECT_NEAR(source.playbackTime(), 0.2, 1e-3);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
    AudioSource& source = AddSource(second);
    source.Play();
    RunFrames(10);
    // The source stands at 0.2 s here; a second Play sends it back to 0.
    source.Play();
    EXPECT_DOUBLE_EQ(source.playbackTime(), 0.0);
    EXPECT_EQ(audio.playingCount(), 1);  // the first playing was cut off, not doubled
    RunFrames(5);
    EXPECT_NEAR(source.playbackTime(), 0.1, 1e-3);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying) {
    AudioSource& source = AddSource(second, true);
    source.Play();
    // 60 frames are 1.2 s: one full round of the clip and 0.2 s of the next.
    RunFrames(60);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.2, 1e-3);

    engine.Frame(2.5);  // a stall: the sound carries on over the whole of it
    // 0.2 s plus 2.5 s is 2.7 s; two whole rounds drop out and 0.7 s remains.
    EXPECT_NEAR(source.playbackTime(), 0.7, 1e-3);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.5f);
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsEverySourceAndAlsoThosePlayedDuringIt) {
    AudioSource& early = AddSource(second);
    early.Play();
    RunFrames(5);
    audio.SetPaused(true);
    // Started during the pause, this source counts as playing at once but stays at 0 until the
    // pause is lifted.
    AudioSource& late = AddSource(second);
    late.Play();
    RunFrames(20);
    EXPECT_TRUE(early.isPlaying());
    EXPECT_TRUE(late.isPlaying());
    EXPECT_NEAR(early.playbackTime(), 0.1, 1e-3);
    EXPECT_DOUBLE_EQ(late.playbackTime(), 0.0);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.0f);

    audio.SetPaused(false);
    // Five frames add 0.1 s to both: early goes from 0.1 to 0.2 s, late from 0 to 0.1 s.
    RunFrames(5);
    EXPECT_NEAR(early.playbackTime(), 0.2, 1e-3);
    EXPECT_NEAR(late.playbackTime(), 0.1, 1e-3);
}

TEST_F(AudioSourceTest, FieldsSetWhilePlayingTakeEffectThatFrame) {
    AudioSource& source = AddSource(second);
    source.Play();
    // The clip's 0.5 times the source volume of 0.5 gives a peak of 0.25; the system volume of 0.5
    // set below halves that again to 0.125.
    source.volume = 0.5f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.25f);
    audio.SetVolume(0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(audio.outputPeak(), 0.125f);
    source.pitch = 2.0f;
    RunFrames(5);
    // Playback time counts seconds of the clip, not of the clock: two frames at normal pitch give
    // 0.04 s and five at double pitch give 0.2 s, 0.24 s in all.
    EXPECT_NEAR(source.playbackTime(), 0.02 * 2 + 0.1 * 2, 1e-3);
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingOrDestroyingStops) {
    GameObject& object = engine.scene().CreateObject("music");
    AudioSource* source = nullptr;
    {
        // Enabling waits for the end of this scope, when the clip is already set, so playOnAwake
        // has something to play. Without the batch the source would be enabled with no clip, as in
        // AddSource.
        Scene::BuildBatch batch(engine.scene());  // as a scene loader sets the fields first
        source = &object.AddComponent<AudioSource>();
        source->clip = second;
    }
    EXPECT_TRUE(source->isPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // playOnAwake works on every enabling, not just the first: the sound starts again here, and
    // stays off below once the flag is cleared.
    object.SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    engine.scene().Destroy(object);
    // The count is read after a frame has run, so the test does not ask Destroy to silence the
    // source at once.
    RunFrames(1);
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayAndSaysSo) {
    AudioSource& source = AddSource(second);
    source.SetEnabled(false);
    Log::Capture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("AudioSource on 'speaker': cannot play while disabled"));
}

TEST(AudioSystemClips, LoadingTheSamePathTwiceSharesOneClipAndErrorsNameTheFile) {
    Engine engine;
    AudioSystem& audio = engine.Service<AudioSystem>();
    const std::string sounds = std::string(KUROKUMO_SOURCE_DIR) + "/content/sounds/";
    const AudioClipLoad first = audio.LoadClip(sounds + "coin.wav");
    ASSERT_TRUE(first) << first.error;
    // Compares pointers, so an equal but separate copy would fail. The extra "./" spells the same
    // file differently, and both spellings must lead to one clip.
    EXPECT_EQ(audio.LoadClip(sounds + "./coin.wav").clip, first.clip);

    const AudioClipLoad missing = audio.LoadClip(sounds + "nothing.wav");
    EXPECT_EQ(missing.error, "sound '" + sounds + "nothing.wav': cannot open the file");
}

}  // namespace
}  // namespace engine
