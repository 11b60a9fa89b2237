/*
 * Routes each pointer event to the listener recorded in owners_ for its id or, for a press, to the
 * listeners in turn until one accepts. Scripted touches take the same path: PlayTouches flattens
 * the steps into script_, and the touch input source calls back PlayScriptFrame, which dispatches
 * the touches that are due.
 */
#include "engine/input/Pointers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

namespace engine {

Pointers::Pointers(Engine& engine)
    : touchInput_(engine.Service<Input>().AddSource<TouchInput>([this] { PlayScriptFrame(); })) {}

void Pointers::AddListener(PointerListener& listener) { listeners_.push_back(&listener); }

bool Pointers::Dispatch(const PointerEvent& given) {
    PointerEvent event = given;
    if (event.touch) {
        touchLast_ = true;
        const auto known = fingers_.find(event.id);
        // A lift may leave out where; it is where the finger last was.
        if (event.phase == PointerPhase::Up && known != fingers_.end()) event.position = known->second;
        if (event.phase == PointerPhase::Up) {
            fingers_.erase(event.id);
        } else {
            fingers_[event.id] = event.position;
        }
    }
    const auto owner = owners_.find(event.id);
    if (owner != owners_.end()) {
        PointerListener* listener = owner->second;
        if (event.phase == PointerPhase::Down) {
            // A second press of a pointer that was never released: the old press ends first.
            PointerEvent lift = event;
            // The copy keeps the new press's position, so the listener sees the lift there. The
            // press itself then goes on to the loop below, where any listener may take it.
            lift.phase = PointerPhase::Up;
            listener->OnPointer(lift);
            owners_.erase(owner);
        } else {
            // Erased before the call, so IsTaken is already false while the listener handles the
            // lift.
            if (event.phase == PointerPhase::Up) owners_.erase(owner);
            listener->OnPointer(event);
            return true;
        }
    }
    // Only a press can find an owner; moves and lifts of an untaken pointer end here.
    if (event.phase != PointerPhase::Down) return false;
    for (PointerListener* listener : listeners_) {
        if (listener->OnPointer(event)) {
            owners_[event.id] = listener;
            return true;
        }
    }
    return false;
}

void Pointers::PlayTouches(const std::vector<TimelineStep>& steps) {
    script_.clear();
    for (const TimelineStep& step : steps) {
        for (const PointerEvent& touch : step.touches) script_.push_back({step.frame, touch});
    }
    // Stable, so that a finger's down and up in the same frame keep their order.
    std::stable_sort(script_.begin(), script_.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
    nextTouch_ = 0;
    frame_ = 0;
}

void Pointers::PlayScriptFrame() {
    // Counted up first, so touches of frame 1 play on the first call after PlayTouches.
    ++frame_;
    while (nextTouch_ < script_.size() && script_[nextTouch_].frame <= frame_) Dispatch(script_[nextTouch_++].event);
}

}  // namespace engine
