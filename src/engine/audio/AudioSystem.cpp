/*
 * Owns the mixer, the current backend, the clip cache and the list of tracked sources. Playback
 * calls and settings take the backend as a lock before they touch the mixer, because a device may
 * be mixing on another thread. At the end of a frame the sources' fields are copied to their
 * voices, and then the backend gets its turn.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <mutex>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DeviceAudio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), mixer_(NullAudioBackend::kSampleRate), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
    // After a success a second call changes nothing; after a failure it tries again, since the
    // muted backend is not audible.
    if (backend_->audible()) return true;
    std::string error;
    std::unique_ptr<AudioBackend> device = OpenDeviceAudio(mixer_, error);
    if (!device) {
        Log::Warning("Audio: no sound device could be opened (" + error + "); the game continues muted");
        backend_ = std::make_unique<NullAudioBackend>("muted: no sound device");
        return false;
    }
    backend_ = std::move(device);
    Log::Info("Audio: playing through " + backend_->description());
    return true;
}

void AudioSystem::SetPaused(bool paused) {
    std::lock_guard guard(*backend_);
    mixer_.SetPaused(paused);
}

bool AudioSystem::paused() const {
    // Constness stops at the unique_ptr, so a const query can still lock the backend.
    std::lock_guard guard(*backend_);
    return mixer_.paused();
}

void AudioSystem::SetVolume(float volume) {
    std::lock_guard guard(*backend_);
    mixer_.SetMasterVolume(volume);
}

float AudioSystem::volume() const {
    std::lock_guard guard(*backend_);
    return mixer_.masterVolume();
}

int AudioSystem::playingCount() const {
    std::lock_guard guard(*backend_);
    return mixer_.playingCount();
}

AudioClipLoad AudioSystem::LoadClip(const std::filesystem::path& file) {
    // Spellings such as "a/./b.wav" and "a/b.wav" share one key.
    const std::string key = file.lexically_normal().string();
    if (auto cached = clips_.find(key); cached != clips_.end()) return {cached->second, {}};
    AudioClipLoad loaded = AudioClip::Load(file);
    // Failures are not cached, so a later call reads the file again.
    if (loaded) clips_.emplace(key, loaded.clip);
    return loaded;
}

void AudioSystem::EndFrame() {
    std::lock_guard guard(*backend_);
    // Fields that game code set this frame reach the voices here.
    for (AudioSource* source : sources_) {
        // A handle whose voice slot was reused is harmless here: the mixer finds no match and
        // ignores it.
        if (source->voice_.generation != 0) mixer_.Apply(source->voice_, source->settings());
    }
    // Must follow the loop above, as the null backend mixes in this call and should hear this
    // frame's settings.
    backend_->FrameEnded(mixer_, engine_.time().unscaledDeltaTime);
}

VoiceHandle AudioSystem::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    std::lock_guard guard(*backend_);
    return mixer_.Start(std::move(clip), settings);
}

void AudioSystem::Stop(VoiceHandle voice) {
    std::lock_guard guard(*backend_);
    mixer_.Stop(voice);
}

bool AudioSystem::IsPlaying(VoiceHandle voice) const {
    std::lock_guard guard(*backend_);
    return mixer_.IsPlaying(voice);
}

double AudioSystem::Position(VoiceHandle voice) const {
    std::lock_guard guard(*backend_);
    return mixer_.Position(voice);
}

void AudioSystem::Track(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Forget(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace engine
