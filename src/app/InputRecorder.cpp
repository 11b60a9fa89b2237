/*
 * Turns the input state of each frame into timeline steps that hold only what changed. EndFrame
 * compares keys, buttons, pointer and axes with the values remembered in held_ and axes_, and adds
 * a step to steps_ when something differs. The steps stay in memory until Save writes them, which
 * the destructor does at the end of a run. Without a successful Open, both EndFrame and the
 * destructor do nothing.
 */
#include "app/InputRecorder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/input/KeyCode.h"

namespace app {
namespace {

constexpr float kTimelineMouseStep = 0.02f;  // s: a timeline's mouse axis is the movement per this
constexpr int kHighestKeyValue = 512;
// Frame times make the per-step movement a long fraction; its first places are all the hand gave.
constexpr float kMouseRounding = 10000.0f;

// Tries each value from 0 to kHighestKeyValue once and keeps the list for later frames. A key with
// a higher value would not be recorded.
const std::vector<engine::KeyCode>& AllKeys() {
    static const std::vector<engine::KeyCode> keys = [] {
        std::vector<engine::KeyCode> found;
        for (int value = 0; value <= kHighestKeyValue; ++value) {
            if (auto key = engine::KeyCodeFromValue(value)) found.push_back(*key);
        }
        return found;
    }();
    return keys;
}

}  // namespace

InputRecorder::~InputRecorder() {
    if (path_.empty()) return;
    // A destructor cannot return the error, so it is printed.
    if (auto error = Save()) std::fprintf(stderr, "kurokumo: %s\n", error->c_str());
}

std::optional<std::string> InputRecorder::Open(const std::string& path) {
    // Tests at the start whether the path can be written, before a whole run is played for
    // nothing. This already empties an existing file.
    std::ofstream probe(path, std::ios::trunc);
    if (!probe) return "cannot write the recording " + path;
    path_ = path;
    return std::nullopt;
}

std::optional<std::string> InputRecorder::Save() const {
    std::ofstream out(path_, std::ios::trunc);
    out << nlohmann::json{{"steps", steps_}}.dump(1) << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails only then, as
    // on a full disk.
    out.close();
    if (!out) return "could not write the recording " + path_;
    return std::nullopt;
}

// A press and release within one frame is a tap; a held control that only went up is a release.
void InputRecorder::Note(nlohmann::json& step, const char* kind, const std::string& name, bool wentDown, bool held,
                         bool& wasHeld) {
    // For a key held over frames 5 to 7, frame 5 gives "down", frames 6 and 7 give nothing and
    // frame 8 gives "up".
    const char* action = nullptr;
    if (wentDown && !held) {
        action = "tap";
    } else if (held && !wasHeld) {
        action = "down";
    } else if (!held && wasHeld) {
        action = "up";
    }
    wasHeld = held;
    if (!action) return;
    // The pointer has no name, so its action is the value itself; keys and buttons sit in an
    // object by name.
    if (name.empty()) {
        step[kind] = action;
    } else {
        step[kind][name] = action;
    }
}

void InputRecorder::EndFrame() {
    if (path_.empty()) return;
    // Counted even when no step is stored, so the first recorded frame is 1 and gaps between steps
    // keep their length.
    ++frame_;
    const engine::Input& input = engine_.Service<engine::Input>();
    nlohmann::json step = nlohmann::json::object();
    for (engine::KeyCode key : AllKeys()) {
        // The prefix in held_ keeps a key and a button of the same name apart.
        const std::string name(engine::KeyCodeName(key));
        Note(step, "keys", name, input.GetKeyDown(key), input.GetKey(key), held_["key " + name]);
    }
    for (std::string_view button : engine::input_names::kButtons) {
        const std::string name(button);
        Note(step, "buttons", name, input.GetButtonDown(button), input.GetButton(button), held_["button " + name]);
    }
    const bool pointer = input.IsPrimaryPointerHeld();
    Note(step, "pointer", "", false, pointer, held_["pointer"]);
    const float frameSeconds = engine_.time().unscaledDeltaTime;
    for (std::string_view axis : engine::input_names::kAxes) {
        float value = input.GetAxis(axis);
        // A mouse axis moved this much over the frame; the timeline says how much per 0.02 s.
        if (engine::input_names::IsMovementAxis(axis)) {
            // A movement of 3 in a frame of 0.01 s becomes 3 * 0.02 / 0.01 = 6. A frame of no
            // length gives 0 instead of a division by zero.
            value = frameSeconds > 0.0f ? value * kTimelineMouseStep / frameSeconds : 0.0f;
            value = std::round(value * kMouseRounding) / kMouseRounding;
        }
        const std::string name(axis);
        const auto last = axes_.find(name);
        // An axis is first written when it leaves 0, then on each change, including its return to
        // 0.
        if ((last == axes_.end() && value == 0.0f) || (last != axes_.end() && last->second == value)) continue;
        axes_[name] = value;
        step["axes"][name] = value;
    }
    if (step.empty()) return;
    step["frame"] = frame_;
    steps_.push_back(std::move(step));
}

}  // namespace app
