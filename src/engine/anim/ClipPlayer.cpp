/*
 * Keeps one state per clip name and blends the playing ones into a pose. Awake must run before
 * Start, since it adds the clip file's states that Start may play. Play, CrossFade, Queue and Stop
 * change just the states and the queue; bones move when Animate advances the states, starts a
 * queued clip if nothing plays any more, and samples. Tracks are matched to bones by name the
 * first time a state is sampled, and all states share one bone list.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ClipPlayer::~ClipPlayer() {
    // The system holds a plain pointer to this player, so it must be dropped here; a player that
    // never woke has no system to tell.
    if (system_) system_->Forget(*this);
}

void ClipPlayer::Awake() {
    system_ = &engine().Service<AnimationSystem>();
    system_->Track(*this);
    AddClips(clipFile.clips);
}

void ClipPlayer::Describe(FieldList<ClipPlayer>& fields) {
    fields.field("clipFile", &ClipPlayer::clipFile)
        .field("defaultClip", &ClipPlayer::defaultClip)
        .check([](const ClipPlayer& player) -> ReadError {
            const std::string& name = player.defaultClip;
            if (name.empty()) return std::nullopt;
            const ClipSet& clips = player.clipFile.clips;
            // Checks against the clip file alone, so clips added later by code do not count for
            // defaultClip.
            const bool found = std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name() == name; });
            if (found) return std::nullopt;
            if (player.clipFile.path.empty()) return "'" + name + "' names no clip: the player has no clip file";
            return "'" + name + "' names no clip of " + player.clipFile.path;
        });
}

void ClipPlayer::Start() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
    if (!clip) {
        Log::Error("ClipPlayer on '" + gameObject().name() + "': cannot add a missing clip");
        return;
    }
    // Assigning in place keeps the state's address, so pointers handed out earlier still work. The
    // fresh state is stopped and unbound, so the new clip's tracks are matched to bones again.
    if (AnimationState* existing = (*this)[clip->name()]) {
        *existing = AnimationState(std::move(clip));
        return;
    }
    // The index is the size before the push, so this line must come first.
    stateIndex_.emplace(clip->name(), states_.size());
    states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
}

void ClipPlayer::AddClips(const ClipSet& clips) {
    for (const auto& clip : clips) AddClip(clip);
}

AnimationState* ClipPlayer::operator[](std::string_view name) {
    return const_cast<AnimationState*>(std::as_const(*this)[name]);
}

const AnimationState* ClipPlayer::operator[](std::string_view name) const {
    const auto found = stateIndex_.find(name);
    return found == stateIndex_.end() ? nullptr : states_[found->second].get();
}

AnimationState* ClipPlayer::Require(std::string_view name) {
    AnimationState* state = (*this)[name];
    // Asked for every frame by name, a missing clip would flood the log.
    if (!state && reportedMissing_.emplace(name).second) {
        Log::Error("ClipPlayer on '" + gameObject().name() + "': no clip named '" + std::string(name) + "'");
    }
    return state;
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength) {
    // FadeTo divides by the length, so zero or less becomes an immediate switch.
    if (fadeLength <= 0.0f) return Play(name);
    AnimationState* target = Require(name);
    if (!target) return false;
    for (const auto& state : states_) {
        // The fade rate is 1 / fadeLength whatever the weight: over 0.3 s, a state at weight 0.5
        // is gone after 0.15 s.
        if (state.get() != target && state->enabled) state->FadeTo(0.0f, fadeLength);
    }
    // FadeTo sets only a target and a rate; without this Animate would skip the state.
    target->enabled = true;
    target->FadeTo(1.0f, fadeLength);
    return true;
}

bool ClipPlayer::Play(std::string_view name) {
    AnimationState* target = Require(name);
    if (!target) return false;
    for (const auto& state : states_) {
        if (state.get() != target) state->Stop();
    }
    // Start does not rewind, so playing a state that already runs keeps its time.
    target->Start();
    return true;
}

bool ClipPlayer::Queue(std::string_view name) {
    if (!Require(name)) return false;
    // Any enabled state counts as playing, so behind a looping clip the queued one waits until
    // that clip is stopped or faded out.
    if (!isPlaying()) return Play(name);
    queue_.emplace_back(name);
    return true;
}

void ClipPlayer::Stop() {
    for (const auto& state : states_) state->Stop();
    // Left in place, a queued clip would start on the next Animate, since nothing plays.
    queue_.clear();
}

void ClipPlayer::Stop(std::string_view name) {
    if (AnimationState* state = Require(name)) state->Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const AnimationState* state = (*this)[name];
    return state && state->enabled;
}

bool ClipPlayer::isPlaying() const {
    for (const auto& state : states_) {
        if (state->enabled) return true;
    }
    return false;
}

void ClipPlayer::SetWrapMode(WrapMode mode) {
    // Reaches the states that exist now; a clip added later starts with its own mode.
    for (const auto& state : states_) state->wrapMode = mode;
}

void ClipPlayer::Animate(float deltaTime) {
    for (const auto& state : states_) {
        if (state->enabled) state->Advance(deltaTime);
    }
    // Runs after the advance and before Sample, so a queued clip shows its first pose in the same
    // frame the last one ended.
    if (!queue_.empty() && !isPlaying()) {
        Play(queue_.front());
        // Popped after Play, which reads the name through a view into this entry.
        queue_.pop_front();
    }
    Sample();
}

void ClipPlayer::Sample() {
    // Binding can add bones, so it must finish before the pose is sized to the bone list.
    for (const auto& state : states_) {
        if (state->enabled && !state->bound_) Bind(*state);
    }
    pose_.Reset(bones_.size());
    for (const auto& state : states_) {
        if (!state->enabled || state->weight <= 0.0f) continue;
        const float at = state->sampleTime();
        const auto& tracks = state->clip().tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const int bone = state->trackBones_[i];
            // The clip's other tracks still play when one bone is missing.
            if (bone < 0) continue;
            const auto index = static_cast<std::size_t>(bone);
            if (tracks[i].animatesRotation())
                pose_.AddRotation(index, state->weight, tracks[i].RotationAt(at));
            if (tracks[i].animatesPosition())
                pose_.AddPosition(index, state->weight, tracks[i].PositionAt(at));
        }
    }
    pose_.WriteTo(bones_);
}

void ClipPlayer::Bind(AnimationState& state) {
    state.trackBones_.clear();
    for (const BoneTrack& track : state.clip().tracks()) {
        // Pushes one entry per track, -1 included, so that trackBones_ and the clip's tracks share
        // the same index in Sample.
        state.trackBones_.push_back(BoneIndex(track.bone(), state.name()));
    }
    state.bound_ = true;
}

// Gives a bone one slot for all clips, so that two clips moving it blend in the same place.
int ClipPlayer::BoneIndex(const std::string& bone, const std::string& clip) {
    if (const auto found = boneIndex_.find(bone); found != boneIndex_.end()) return found->second;
    int index = -1;
    if (Transform* found = transform().FindDeep(bone)) {
        index = static_cast<int>(bones_.size());
        bones_.emplace_back(found);
    } else {
        Log::Warning("ClipPlayer on '" + gameObject().name() + "': clip '" + clip + "' animates '" + bone +
                     "', which is not below it");
    }
    // A miss is stored as -1 too, so it is warned about once and not searched for again, even if
    // such a bone is added later.
    boneIndex_.emplace(bone, index);
    return index;
}

}  // namespace engine
