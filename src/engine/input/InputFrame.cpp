/*
 * Stores controls and axes in maps where a missing entry means at rest. Changes go through Slot,
 * which creates the entry when needed, and reads go through lookups that never add one. TakeFrame
 * copies the state, then clears the edges and drops controls that are no longer held, so a live
 * frame does not pile up released controls.
 */
#include "engine/input/InputFrame.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

template <class Map, class Key>
ControlState Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? ControlState{} : found->second;
}

template <class Map>
void MergeInto(Map& into, const Map& from) {
    // An id new to the target starts as a default state, so merging into it amounts to a copy.
    for (const auto& [id, state] : from) into[id].Merge(state);
}

template <class Map>
void ClearEdges(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        it->second.wentDown = it->second.wentUp = false;
        // erase returns the following iterator, so the loop moves on by exactly one entry whether
        // or not it removes the current one.
        it = it->second.held ? std::next(it) : map.erase(it);
    }
}

}  // namespace

ControlState& InputFrame::Slot(const Control& control) {
    struct Visitor {
        InputFrame& frame;
        ControlState& operator()(KeyCode key) { return frame.keys_[key]; }
        ControlState& operator()(const std::string& name) { return frame.buttons_[name]; }
        ControlState& operator()(PrimaryPointer) { return frame.pointer_; }
    };
    return std::visit(Visitor{*this}, control);
}

void InputFrame::Press(const Control& control) { Slot(control).Press(); }

void InputFrame::Release(const Control& control) { Slot(control).Release(); }

void InputFrame::ReleaseAll() {
    for (auto& [key, state] : keys_) state.Release();
    for (auto& [name, state] : buttons_) state.Release();
    pointer_.Release();
}

void InputFrame::SetAxis(std::string_view name, float value) {
    // Looks up by view first, so a string is built only when the axis is first set.
    const auto found = axes_.find(name);
    if (found != axes_.end()) {
        found->second = value;
    } else {
        axes_.emplace(std::string(name), value);
    }
}

ControlState InputFrame::key(KeyCode key) const { return Lookup(keys_, key); }

ControlState InputFrame::button(std::string_view name) const { return Lookup(buttons_, name); }

float InputFrame::axis(std::string_view name) const {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second;
}

void InputFrame::Merge(const InputFrame& other) {
    MergeInto(keys_, other.keys_);
    MergeInto(buttons_, other.buttons_);
    pointer_.Merge(other.pointer_);
    for (const auto& [name, value] : other.axes_) {
        float& mine = axes_[name];
        // Compares magnitudes but keeps the sign: 0.4 merged with -0.9 gives -0.9. On a tie the
        // value already here stays.
        if (std::fabs(value) > std::fabs(mine)) mine = value;
    }
}

InputFrame InputFrame::TakeFrame() {
    InputFrame taken = *this;
    // Axis values are not cleared, so a source must set them again before each take or the old
    // ones repeat.
    ClearEdges(keys_);
    ClearEdges(buttons_);
    pointer_.wentDown = pointer_.wentUp = false;
    return taken;
}

}  // namespace engine
