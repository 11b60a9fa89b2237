/*
 * Keeps one live input frame per controller and merges them all into a single frame when TakeFrame
 * is called. The left stick is shaped as soon as an axis changes, so its key presses follow each
 * reported position, while the right stick and the triggers are read only in TakeFrame, where they
 * are scaled by the frame time. A disconnected pad stays in the map until the next TakeFrame,
 * which passes on its releases and then drops it.
 */
#include "engine/input/GamepadSource.h"

#include <algorithm>
#include <string>

#include "engine/input/InputNames.h"
#include "engine/input/StickShaping.h"

namespace engine {
namespace {

struct Stick {
    float x = 0.0f;
    float y = 0.0f;  // up is positive
};

struct ButtonBinding {
    PadButton button;
    Control control;
};

// Back and Guide have no row, so SetButton changes no control for them. String rows set named
// buttons and KeyCode rows set keys, and the two are stored apart.
const ButtonBinding kButtonMap[] = {
    {PadButton::A, std::string(input_names::kJump)},
    {PadButton::X, std::string(input_names::kFire1)},
    {PadButton::B, std::string(input_names::kFire2)},
    {PadButton::Y, KeyCode::E},
    {PadButton::LeftShoulder, KeyCode::LeftShift},
    {PadButton::RightShoulder, KeyCode::C},
    {PadButton::LeftStick, std::string(input_names::kWalk)},
    {PadButton::RightStick, std::string(input_names::kSneak)},
    {PadButton::DPadUp, KeyCode::Alpha1},
    {PadButton::DPadLeft, KeyCode::Alpha2},
    {PadButton::DPadDown, KeyCode::Alpha3},
    {PadButton::DPadRight, KeyCode::T},
    {PadButton::Start, KeyCode::Escape},
};

using Axes = std::array<float, static_cast<std::size_t>(PadAxis::Count)>;

float At(const Axes& axes, PadAxis axis) { return axes[static_cast<std::size_t>(axis)]; }

Stick ReadStick(const Axes& axes, PadAxis x, PadAxis downY, float deadZone) {
    // The raw y counts downwards, so it is negated to make up positive.
    return {ApplyDeadZone(At(axes, x), deadZone), -ApplyDeadZone(At(axes, downY), deadZone)};
}

}  // namespace

GamepadSource::GamepadSource() = default;

GamepadSource::~GamepadSource() = default;

GamepadSource::Pad& GamepadSource::PadFor(std::int32_t instance) {
    // A new id first gets an empty pointer. It must be filled at once, because TakeFrame and
    // Disconnect dereference entries without a check.
    auto& pad = pads_[instance];
    if (!pad) pad = std::make_unique<Pad>();
    return *pad;
}

void GamepadSource::SetAxis(std::int32_t pad, PadAxis axis, float value) {
    // Count is the size of the axes array, so using it as an index would run past the end.
    if (axis >= PadAxis::Count) return;
    Pad& target = PadFor(pad);
    target.axes[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
    UpdateMove(target);
}

void GamepadSource::SetButton(std::int32_t pad, PadButton button, bool down) {
    Pad& target = PadFor(pad);
    for (const ButtonBinding& binding : kButtonMap) {
        if (binding.button == button) target.live.Set(binding.control, down);
    }
}

void GamepadSource::Disconnect(std::int32_t pad) {
    const auto found = pads_.find(pad);
    if (found == pads_.end()) return;
    Pad& target = *found->second;
    target.handle.reset();
    // The next TakeFrame still reads this pad, so its axes must be at rest or a stick held at the
    // moment of unplugging would move the game once more.
    target.axes.fill(0.0f);
    target.moveX = target.moveY = 0.0f;
    target.live.ReleaseAll();  // nothing stays held by a pad that is gone
    target.removed = true;
}

void GamepadSource::UpdateMove(Pad& pad) const {
    const Stick move = ReadStick(pad.axes, PadAxis::LeftX, PadAxis::LeftY, stickDeadZone);
    pad.moveX = move.x;
    pad.moveY = move.y;
    FollowStickKeys(pad.live, {move.x, move.y}, stickKeyPress, stickKeyRelease);
}

InputFrame GamepadSource::TakeFrame(float frameSeconds) {
    using namespace input_names;
    InputFrame frame;
    for (auto& [instance, pad] : pads_) {
        const auto& axes = pad->axes;
        const Stick look = ReadStick(axes, PadAxis::RightX, PadAxis::RightY, stickDeadZone);
        // Triggers pulled equally far cancel out to no zoom.
        const float zoom = ApplyDeadZone(At(axes, PadAxis::TriggerRight), triggerDeadZone) -
                           ApplyDeadZone(At(axes, PadAxis::TriggerLeft), triggerDeadZone);
        pad->live.SetAxis(kHorizontal, pad->moveX);
        pad->live.SetAxis(kVertical, pad->moveY);
        // The stick gives a speed but the axis is a movement, hence the frame time: a look of 1 at
        // the default rate of 30 gives 0.6 units in a 0.02 s frame.
        pad->live.SetAxis(kMouseX, look.x * lookRate * frameSeconds);
        pad->live.SetAxis(kMouseY, look.y * lookRate * frameSeconds);
        pad->live.SetAxis(kMouseScrollWheel, zoom * zoomRate * frameSeconds);
        frame.Merge(pad->live.TakeFrame());
    }
    // Runs after the loop, so that the final releases are already merged and no entry is erased
    // while the map is being walked.
    std::erase_if(pads_, [](const auto& entry) { return entry.second->removed; });
    return frame;
}

}  // namespace engine
