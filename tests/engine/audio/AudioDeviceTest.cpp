/*
 * Runs the audio system against a sound device opened through SDL, and against a driver name that
 * opens none. Each test sets the driver variable, builds an engine and then calls OpenDevice
 * itself. The first test plays a clip on the device while frames keep changing its volume; the
 * second checks the single warning and that playback time still moves on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Picks SDL's audio driver for one test.
class AudioDriver {
public:
    // The last argument makes setenv replace a value already in the environment.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

TEST(AudioDevice, TheDeviceThreadMixesWhatTheGameThreadPlays) {
    // Declared before the engine and so destroyed after it: the variable stays set for the
    // engine's whole life.
    const AudioDriver driver("dummy");
    Engine engine;
    AudioSystem& audio = engine.Service<AudioSystem>();
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.audible());
    EXPECT_NE(audio.outputDescription().find("dummy"), std::string::npos) << audio.outputDescription();

    auto& source = engine.scene().CreateObject("beep").AddComponent<AudioSource>();
    source.clip = testing::ConstantClip(0.5f, 441, 44100);  // 10 ms
    source.Play();
    // The device plays in real time, on its own thread; edits from here must not disturb it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop normally ends with the clip. The deadline keeps a device that never plays from
    // hanging the test; the check after the loop then fails.
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        source.volume = source.volume > 0.5f ? 0.4f : 0.9f;
        // A step of zero seconds, so the frames themselves bring no time to the clip and its end
        // has to come from the device.
        engine.Frame(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioDevice, WithoutADeviceTheGameWarnsOnceAndRunsMuted) {
    const AudioDriver driver("no-such-driver");
    Engine engine;
    AudioSystem& audio = engine.Service<AudioSystem>();
    Log::Capture log;
    EXPECT_FALSE(audio.OpenDevice());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
    EXPECT_NE(log.lines()[0].text.find("Audio: no sound device could be opened ("), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("); the game continues muted"), std::string::npos);
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(audio.outputDescription(), "muted: no sound device");

    auto& source = engine.scene().CreateObject("beep").AddComponent<AudioSource>();
    source.clip = testing::ConstantClip(0.5f, 22050, 22050);
    source.Play();
    // Ten frames of 0.02 s make 0.2 s of the one-second clip.
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);
    EXPECT_NEAR(source.playbackTime(), 0.2, 1e-3);
}

}  // namespace
}  // namespace engine
