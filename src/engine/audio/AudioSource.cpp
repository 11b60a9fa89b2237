/*
 * Ties a component to one mixer voice through a handle. The audio system is fetched on the first
 * Play, which also enters the source in the system's per-frame update; before that, Stop and the
 * queries work without a system. Disabling stops the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    if (!system_) return;
    system_->Stop(voice_);
    // The system keeps a raw pointer to this source, which would dangle after destruction.
    system_->Forget(*this);
}

AudioSystem& AudioSource::system() {
    if (!system_) {
        system_ = &engine().Service<AudioSystem>();
        system_->Track(*this);
    }
    return *system_;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name() + "': cannot play while disabled");
        return;
    }
    AudioSystem& audio = system();
    audio.Stop(voice_);
    // With no clip the handle goes back to generation 0, which EndFrame skips.
    voice_ = clip ? audio.Start(clip, settings()) : VoiceHandle{};
}

void AudioSource::Stop() {
    if (system_) system_->Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const { return system_ && system_->IsPlaying(voice_); }

double AudioSource::playbackTime() const { return system_ ? system_->Position(voice_) : 0.0; }

void AudioSource::Describe(FieldList<AudioSource>& fields) {
    fields.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
