#pragma once
// The game's sound: every AudioSource plays through this service's mixer. It starts silent (the
// null backend, for headless runs and tests); a windowed game calls OpenDevice once.
//
//   auto& audio = engine.Service<engine::AudioSystem>();
//   audio.OpenDevice();     // windowed runs only
//   audio.SetPaused(true);  // every source holds its place until SetPaused(false)
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioSource;
class Engine;

class AudioSystem final : public EngineService {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Plays through the default audio device from now on. Without one it logs a warning that
    // the game continues muted and returns false; sources keep running as in a headless game.
    bool OpenDevice();
    bool audible() const { return backend_->audible(); }
    std::string outputDescription() const { return backend_->description(); }

    // The global pause: every source holds its place; sources played meanwhile wait too.
    void SetPaused(bool paused);
    bool paused() const;
    void SetVolume(float volume);  // 0..1, over every source
    float volume() const;

    int playingCount() const;
    // Peak level of the most recently mixed sound, 0..1.
    float outputPeak() const { return backend_->outputPeak(); }

    // Loads a WAV file once; later calls with the same path share the clip.
    AudioClipLoad LoadClip(const std::filesystem::path& file);

    void EndFrame() override;

private:
    friend class AudioSource;
    VoiceHandle Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceHandle voice);
    bool IsPlaying(VoiceHandle voice) const;
    double Position(VoiceHandle voice) const;
    void Track(AudioSource& source);
    void Forget(AudioSource& source);

    Engine& engine_;
    Mixer mixer_;
    // Declared after the mixer: a device's callback must stop before the mixer goes.
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
