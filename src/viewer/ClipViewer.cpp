/*
 * Plays the clips of a ClipPlayer one at a time and draws a caption over them. Start collects the
 * clip names once and picks the first clip and its time; after that Update handles the keys,
 * replays an ended clip and draws, in that order. Changes of clip go through Show, which resets
 * the playback, the speed and the sword models together. The animation state is not stored but
 * looked up by name through current.
 */
#include "viewer/ClipViewer.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/WrapMode.h"
#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace kurokumo {
namespace {

// clipName returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNoClip;
constexpr engine::Vec2 kCaptionTopLeft{16.0f, 12.0f};  // pixels
constexpr engine::Color kCaptionColour{1.0f, 0.95f, 0.8f, 1.0f};

// Searching backwards from position 0 can match only at the very start.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void ClipViewer::Describe(engine::FieldList<ClipViewer>& fields) {
    fields.field("startClip", &ClipViewer::startClip)
        .field("startTime", &ClipViewer::startTime)
        .field("startPaused", &ClipViewer::startPaused)
        .field("slowMotionFactor", &ClipViewer::slowMotionFactor)
        .field("holdAtEnd", &ClipViewer::holdAtEnd)
        .field("textHeight", &ClipViewer::textHeight)
        .field("handSword", &ClipViewer::handSword)
        .field("holsterSword", &ClipViewer::holsterSword);
}

void ClipViewer::Start() {
    engine::ClipPlayer* player = GetComponent<engine::ClipPlayer>();
    if (!player) {
        engine::Log::Error("ClipViewer on '" + gameObject().name() + "': no ClipPlayer on the object");
        SetEnabled(false);
        return;
    }
    player_ = player;
    for (const auto& state : player->states()) names_.push_back(state->name());
    if (names_.empty()) {
        engine::Log::Error("ClipViewer on '" + gameObject().name() + "': the ClipPlayer has no clips");
        // The component stays enabled here, but current() is null without names, so Update returns
        // early.
        return;
    }
    std::size_t first = 0;
    if (!startClip.empty()) {
        const auto found = std::find(names_.begin(), names_.end(), startClip);
        if (found == names_.end()) {
            // The first clip is shown instead. clipName then differs from the name asked for,
            // which is how main.cpp notices the failure.
            engine::Log::Error("ClipViewer on '" + gameObject().name() + "': no clip '" + startClip + "'");
        } else {
            first = static_cast<std::size_t>(found - names_.begin());
        }
    }
    paused_ = startPaused;
    Show(first);
    // Comes after Show, which starts the clip over. The time is kept inside the clip: for a clip
    // of 1.2 s, 5 becomes 1.2 and -1 becomes 0.
    if (engine::AnimationState* state = current()) state->time = std::clamp(startTime, 0.0f, state->length());
}

void ClipViewer::Update() {
    if (!engine::StillHolds(*this, {{"its ClipPlayer", player_}})) return;
    // Also protects the calls below: Step would divide by zero without clips, and
    // ReplayAfterItsEnd dereferences current().
    if (!current()) return;
    ReadKeys();
    ReplayAfterItsEnd();
    DrawCaption();
}

const std::string& ClipViewer::clipName() const { return names_.empty() ? kNoClip : names_[index_]; }

engine::AnimationState* ClipViewer::current() const {
    return player_ && !names_.empty() ? (*player_)[names_[index_]] : nullptr;
}

void ClipViewer::ReadKeys() {
    const engine::Input& input = engine().Service<engine::Input>();
    using engine::KeyCode;
    if (input.GetKeyDown(KeyCode::RightArrow) || input.GetKeyDown(KeyCode::D)) Step(+1);
    if (input.GetKeyDown(KeyCode::LeftArrow) || input.GetKeyDown(KeyCode::A)) Step(-1);
    // Show leaves paused_ alone, so a paused clip goes back to its start and stays paused.
    if (input.GetKeyDown(KeyCode::R)) Show(index_);
    if (input.GetKeyDown(KeyCode::Space)) {
        paused_ = !paused_;
        ApplySpeed();
    }
    if (input.GetKeyDown(KeyCode::S)) {
        slowMotion_ = !slowMotion_;
        ApplySpeed();
    }
}

void ClipViewer::Step(int direction) {
    const auto count = static_cast<long>(names_.size());
    // The remainder of a negative number is negative in C++, so count is added first. With 5
    // clips, stepping back from 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 % 5 =
    // 0.
    Show(static_cast<std::size_t>((static_cast<long>(index_) + direction + count) % count));
}

void ClipViewer::Show(std::size_t index) {
    index_ = index;
    heldAtEnd_ = 0.0f;
    player_->Stop();
    player_->Play(names_[index_]);
    // Speed is set on the state of one clip, so the pause and slow motion must be applied again to
    // each clip shown; index_ has to be set by then.
    ApplySpeed();
    ShowSwordFor(names_[index_]);
}

// Once clips stop at their end and ClampForever clips stay at it; either plays again after a
// moment, so every clip can be watched over and over like a looping one.
void ClipViewer::ReplayAfterItsEnd() {
    const engine::AnimationState& state = *current();
    const bool over = !state.enabled || (state.wrapMode == engine::WrapMode::ClampForever && state.time >= state.length());
    // The time already held is kept during a pause, and the wait goes on from there afterwards.
    if (!over || paused_) return;
    heldAtEnd_ += time().deltaTime;
    if (heldAtEnd_ >= holdAtEnd) Show(index_);
}

void ClipViewer::ApplySpeed() {
    // Pause wins over slow motion: with both on the speed is 0, and ending the pause brings back
    // slowMotionFactor.
    if (engine::AnimationState* state = current()) state->speed = paused_ ? 0.0f : slowMotion_ ? slowMotionFactor : 1.0f;
}

void ClipViewer::ShowSwordFor(const std::string& clip) {
    const bool inHand = StartsWith(clip, "sword_");
    if (handSword) handSword->SetActive(inHand);
    if (holsterSword) holsterSword->SetActive(!inHand);
}

std::vector<std::string> ClipViewer::Caption() const {
    const engine::AnimationState* state = current();
    if (!state) return {};
    char line[160];
    // Counts from 1 for the reader. snprintf cuts a long clip name to fit the buffer.
    std::snprintf(line, sizeof line, "%zu/%zu  %s", index_ + 1, names_.size(), state->name().c_str());
    std::vector<std::string> lines{line};
    std::snprintf(line, sizeof line, "%s  %.2f / %.2f s%s%s", std::string(engine::WrapModeName(state->wrapMode)).c_str(),
                  state->time, state->length(), paused_ ? "  PAUSED" : "", slowMotion_ ? "  SLOW MOTION" : "");
    lines.emplace_back(line);
    lines.emplace_back("Left/Right: clip   Space: pause   S: slow motion   R: restart");
    return lines;
}

void ClipViewer::DrawCaption() {
    engine::RenderSystem& render = engine().Service<engine::RenderSystem>();
    engine::Vec2 at = kCaptionTopLeft;
    for (const std::string& line : Caption()) {
        render.DrawText(line, at, textHeight, kCaptionColour);
        // At the default height of 22 lines are 28.6 pixels apart, so the three start at 12, 40.6
        // and 69.2.
        at.y += textHeight * 1.3f;
    }
}

}  // namespace kurokumo
