/*
 * Merges the frames of all sources into one and answers the game's queries from it. A second frame
 * collects edges until a fixed step has run, and queries made inside a fixed step take their edges
 * from there. BeginFrame clears stepRan_ and AfterFixedSteps reads it, so the steps must run
 * between the two.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputNames.h"

namespace engine {

void Input::BeginFrame() {
    const float frameSeconds = engine_.time().unscaledDeltaTime;
    frame_ = InputFrame{};
    for (const auto& source : sources_) frame_.Merge(source->TakeFrame(frameSeconds));
    sinceLastStep_.Merge(frame_);
    stepRan_ = false;
}

void Input::AfterFixedSteps() {
    // A frozen game runs no step; what was pressed meanwhile belongs to the pause, not to play.
    if (stepRan_ || engine_.time().deltaTime <= 0.0f) sinceLastStep_ = InputFrame{};
}

float Input::GetAxis(std::string_view name) const {
    if (!input_names::IsAxis(name)) ReportUnknownName("axis", name);
    return frame_.axis(name);
}

ControlState Input::Button(std::string_view name) const {
    if (!input_names::IsButton(name)) ReportUnknownName("button", name);
    return ForThisStep(frame_.button(name), sinceLastStep_.button(name));
}

ControlState Input::Key(KeyCode key) const { return ForThisStep(frame_.key(key), sinceLastStep_.key(key)); }

ControlState Input::ForThisStep(ControlState now, const ControlState& sinceLastStep) const {
    if (!engine_.time().inFixedStep) return now;
    // Held stays as it is in this frame, so a key tapped during an earlier frame without a step
    // reads as not held, yet went down and up.
    now.wentDown = sinceLastStep.wentDown;
    now.wentUp = sinceLastStep.wentUp;
    return now;
}

void Input::ReportUnknownName(std::string_view kind, std::string_view name) const {
    const std::string entry = std::string(kind) + " " + std::string(name);
    // insert reports false for an entry already in the set, which ends repeated queries here.
    if (!reportedNames_.insert(entry).second) return;
    Log::Error("Input: no " + std::string(kind) + " named \"" + std::string(name) + "\"");
}

}  // namespace engine
