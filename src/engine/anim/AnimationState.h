#pragma once
// One clip's playback inside a ClipPlayer: where it is, how fast it runs, how it wraps and how much
// of the pose it owns. Game code reads and writes the public fields between frames:
//
//   (*player)["stop"]->speed = 100.0f;
//   if (state->time >= state->length() - 0.1f) ...
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine {

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const Clip> clip);

    float time = 0.0f;  // s into the clip
    // Factor on time; negative plays backwards (a Once or ClampForever state then starts from its
    // end: SetNormalizedTime(1)).
    float speed = 1.0f;
    WrapMode wrapMode;     // starts as the clip's own
    float weight = 0.0f;   // share of the pose, 0..1
    bool enabled = false;  // playing

    const std::string& name() const { return clip_->name(); }
    const Clip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }  // s
    float normalizedTime() const { return time / length(); }
    void SetNormalizedTime(float fraction) { time = fraction * length(); }

  private:
    friend class ClipPlayer;

    void Start();
    // Stops and rewinds, so the next cross-fade plays it from its start.
    void Stop();
    void FadeTo(float target, float fadeLength);
    // Moves the weight towards its target and the time on by `deltaTime` s; a state that faded
    // out or ran past the end of a Once clip stops.
    void Advance(float deltaTime);
    // The time at which the clip is sampled, inside 0..length.
    float sampleTime() const;

    std::shared_ptr<const Clip> clip_;
    float targetWeight_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per s
    // Per track of the clip, the player's bone index, or -1 where the bone is missing.
    std::vector<int> trackBones_;
    bool bound_ = false;
};

}  // namespace engine
