/*
 * Polls the browser's gamepads through Emscripten and turns each snapshot into GamepadSource's
 * SetAxis, SetButton and Disconnect calls. The base class builds the frame afterwards, so the
 * readings count in that same frame. Axes are passed on at each reading, but buttons only when
 * they differ from the state kept in seen_.
 */
#include "engine/input/web/WebGamepads.h"

#include <emscripten/html5.h>

#include <cstring>
#include <utility>

#include "engine/input/Pointers.h"

namespace engine {
namespace {

// The standard mapping's button numbers, by our buttons; its triggers are buttons 6 and 7.
constexpr std::array<std::pair<PadButton, int>, 15> kStandardButtons{{
    {PadButton::A, 0},
    {PadButton::B, 1},
    {PadButton::X, 2},
    {PadButton::Y, 3},
    {PadButton::LeftShoulder, 4},
    {PadButton::RightShoulder, 5},
    {PadButton::Back, 8},
    {PadButton::Start, 9},
    {PadButton::LeftStick, 10},
    {PadButton::RightStick, 11},
    {PadButton::DPadUp, 12},
    {PadButton::DPadDown, 13},
    {PadButton::DPadLeft, 14},
    {PadButton::DPadRight, 15},
    {PadButton::Guide, 16},
}};
constexpr int kLeftTrigger = 6;
constexpr int kRightTrigger = 7;
constexpr std::array<PadAxis, 4> kStandardAxes{PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX,
                                               PadAxis::RightY};

}  // namespace

InputFrame WebGamepads::TakeFrame(float frameSeconds) {
    // Emscripten needs a fresh sample before the count and the status can be asked for; if it
    // fails, the pads keep their last state.
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int index = 0; index < count; ++index) Read(index);
    }
    return GamepadSource::TakeFrame(frameSeconds);
}

void WebGamepads::Read(int index) {
    EmscriptenGamepadEvent pad;
    const bool present =
        emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected;
    // Only the standard mapping says which button is which.
    if (!present || std::strcmp(pad.mapping, "standard") != 0) {
        // The erase succeeds only for a pad that was being followed, so Disconnect is called once
        // and not on every frame the slot stays empty.
        if (seen_.erase(index) != 0) Disconnect(index);
        return;
    }
    // A pad seen for the first time starts with all buttons up, so one already held counts as a
    // press.
    Seen& seen = seen_[index];
    for (std::size_t axis = 0; axis < kStandardAxes.size() && static_cast<int>(axis) < pad.numAxes; ++axis) {
        SetAxis(index, kStandardAxes[axis], static_cast<float>(pad.axis[axis]));
    }
    // More than 7 buttons means that both 6 and 7 exist. Their analog values feed the trigger
    // axes.
    if (pad.numButtons > kRightTrigger) {
        SetAxis(index, PadAxis::TriggerLeft, static_cast<float>(pad.analogButton[kLeftTrigger]));
        SetAxis(index, PadAxis::TriggerRight, static_cast<float>(pad.analogButton[kRightTrigger]));
    }
    for (const auto& [button, number] : kStandardButtons) {
        // Pads may report fewer buttons than the table lists; the Guide button, number 16, needs
        // at least 17.
        if (number >= pad.numButtons) continue;
        bool& was = seen.buttons[static_cast<std::size_t>(button)];
        const bool down = pad.digitalButton[number] != 0;
        // Only the moment of pressing counts, so a button that stays held does not keep overriding
        // later touches.
        if (down && !was) pointers_.NoteDesktopInput();
        if (down != was) SetButton(index, button, down);
        was = down;
    }
}

}  // namespace engine
