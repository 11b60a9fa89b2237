#pragma once
// Steps through every clip of the ClipPlayer on its object, one clip at a time, with the clip's
// name, its place in the set, its time and its wrap mode on screen. A clip that ends holds its
// last frame a moment and plays again.
//
// Keys: RightArrow or D next clip, LeftArrow or A previous clip (both wrap around), Space pause,
// S slow motion, R play the clip from its start.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationState;
class ClipPlayer;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class ClipViewer : public engine::Component {
public:
    std::string startClip;           // the clip shown first; empty for the first of the set
    float startTime = 0.0f;          // s into the first clip
    bool startPaused = false;
    float slowMotionFactor = 0.25f;  // factor on clip time in slow motion
    float holdAtEnd = 0.8f;          // s an ended clip holds its last frame before it plays again
    float textHeight = 22.0f;        // pixels
    // Shown while a clip whose name starts with "sword_" plays; the holster model otherwise.
    engine::Ref<engine::GameObject> handSword;
    engine::Ref<engine::GameObject> holsterSword;

    void Start() override;
    void Update() override;

    // Empty before Start or without clips.
    const std::string& clipName() const;
    std::size_t clipIndex() const { return index_; }
    std::size_t clipCount() const { return names_.size(); }
    bool paused() const { return paused_; }
    bool slowMotion() const { return slowMotion_; }
    // The lines drawn this frame.
    std::vector<std::string> Caption() const;

    static void Describe(engine::FieldList<ClipViewer>& fields);

private:
    void ReadKeys();
    void Show(std::size_t index);
    void Step(int direction);
    void ReplayAfterItsEnd();
    void ApplySpeed();
    void ShowSwordFor(const std::string& clip);
    void DrawCaption();
    engine::AnimationState* current() const;

    engine::Ref<engine::ClipPlayer> player_;
    std::vector<std::string> names_;
    std::size_t index_ = 0;
    bool paused_ = false;
    bool slowMotion_ = false;
    float heldAtEnd_ = 0.0f;  // s the current clip has been over
};

}  // namespace kurokumo
