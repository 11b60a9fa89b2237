#pragma once
// The per-object clip player: one AnimationState per clip, cross-fades between them, and each
// frame the AnimationSystem writes their blended pose into the bones below this object (found by
// name), before LateUpdate. Disabling the player freezes it and leaves the bones alone.
//
//   auto& clips = hero.AddComponent<engine::ClipPlayer>();
//   clips.AddClips(load.clips);  // from AnimationSystem::LoadClips
//   clips.CrossFade("walk");     // fades "walk" in and the rest out over 0.3 s
//   clips["walk"]->speed = -1;  // legs run backwards
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipSource.h"
#include "engine/anim/PoseAccumulator.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;
template <class T>
class FieldList;

class ClipPlayer : public Component {
  public:
    ~ClipPlayer() override;

    std::string defaultClip;  // played from the start when the player starts; empty for none
    ClipSource clipFile;      // a scene's clip set, added as states when the player wakes

    // Adds a stopped state for the clip under the clip's name; a state of that name already there
    // starts afresh with the new clip.
    void AddClip(std::shared_ptr<const Clip> clip);
    void AddClips(const ClipSet& clips);

    // Fades the named state to full weight and every other state out, over `fadeLength` s. A state
    // that still plays keeps its time; a stopped one starts from where it was rewound to.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Plays the named state at full weight at once and stops every other state.
    bool Play(std::string_view name);
    bool Play() { return !defaultClip.empty() && Play(defaultClip); }
    // Plays the named state once nothing else is playing any more.
    bool Queue(std::string_view name);
    // Stops and rewinds every state, and forgets what was queued.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Gives every state this wrap mode.
    void SetWrapMode(WrapMode mode);

    // The state of that name, or null.
    AnimationState* operator[](std::string_view name);
    const AnimationState* operator[](std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    void Awake() override;
    void Start() override;

    static void Describe(FieldList<ClipPlayer>& fields);

  private:
    friend class AnimationSystem;

    // One frame: weights and times move on by `deltaTime` s, then the pose goes to the bones.
    void Animate(float deltaTime);
    void Sample();
    void Bind(AnimationState& state);
    int BoneIndex(const std::string& bone, const std::string& clip);
    // The state, or null after one warning per missing name.
    AnimationState* Require(std::string_view name);

    AnimationSystem* system_ = nullptr;  // the engine's services outlive its scene objects
    std::vector<std::unique_ptr<AnimationState>> states_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> stateIndex_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, int> boneIndex_;
    std::vector<Ref<Transform>> bones_;
    PoseAccumulator pose_;
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
