#pragma once
// Plays one clip at a time from its scene object. Fields are read again at the end of every
// frame, so game code may set `volume`, `pitch` or `loop` while the clip plays.
//
//   auto& hit = gameObject().AddComponent<engine::AudioSource>();
//   hit.clip = clipGetHit;
//   hit.Play();
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;
template <class T>
class FieldList;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;       // linear gain, 0..1
    float pitch = 1.0f;        // playback speed factor; also raises the tone
    bool loop = false;
    bool playOnAwake = true;   // plays whenever the source becomes enabled

    // Plays `clip` from its start, cutting off what this source was playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    double playbackTime() const;  // s into the clip; 0 when stopped

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList<AudioSource>& fields);

private:
    friend class AudioSystem;
    AudioSystem& system();
    VoiceSettings settings() const { return {volume, pitch, loop}; }

    AudioSystem* system_ = nullptr;  // the engine's services outlive its scene objects
    VoiceHandle voice_;
};

}  // namespace engine
