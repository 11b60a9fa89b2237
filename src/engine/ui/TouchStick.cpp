/*
 * Turns a finger's position into axis values for the live input. A drag keeps the raw deflection
 * for drawing the knob and feeds the axes after the dead zone, from which the movement keys
 * follow. Release and cancel both zero the two together, so nothing stays pushed.
 */
#include "engine/ui/TouchStick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputNames.h"
#include "engine/input/Pointers.h"
#include "engine/input/StickShaping.h"
#include "engine/input/TouchInput.h"

namespace engine {

void TouchStick::Describe(FieldList<TouchStick>& fields) {
    DescribeLayout(fields);
    fields.field("deadZone", &TouchStick::deadZone)
        .field("keyPress", &TouchStick::keyPress)
        .field("keyRelease", &TouchStick::keyRelease)
        .field("base", &TouchStick::base)
        .field("knob", &TouchStick::knob)
        .field("color", &TouchStick::color);
}

Vec2 TouchStick::Deflection(Vec2 point) const {
    const ScreenRect rect = screenRect();
    // Half the width serves as the radius for both axes. The floor of 1 px avoids dividing by zero
    // when the rectangle has no width.
    const float radius = std::max(rect.size().x * 0.5f, 1.0f);
    Vec2 offset = (point - rect.center()) / radius;
    offset.y = -offset.y;  // up is positive
    const float length = glm::length(offset);
    // Past the rim only the length is cut, not the direction: (3, 4) has length 5 and becomes
    // (0.6, 0.8).
    return length > 1.0f ? offset / length : offset;
}

Vec2 TouchStick::AxesAt(Vec2 point) const {
    const Vec2 deflection = Deflection(point);
    return {ApplyDeadZone(deflection.x, deadZone), ApplyDeadZone(deflection.y, deadZone)};
}

void TouchStick::Draw(UiPainter& painter) const {
    const ScreenRect rect = screenRect();
    painter.Quad(rect, base, color);
    const Vec2 radius = rect.size() * 0.5f;
    // y is flipped back because the deflection has up positive while screen y runs down. The raw
    // deflection lets the knob move even inside the dead zone.
    const Vec2 centre = rect.center() + Vec2(deflection_.x, -deflection_.y) * radius;
    const Vec2 half = rect.size() * 0.22f;
    painter.Quad({centre - half, centre + half}, knob, color);
}

void TouchStick::Feed(Vec2 axes) {
    InputFrame& live = engine().Service<Pointers>().touchInput().live();
    live.SetAxis(input_names::kHorizontal, axes.x);
    live.SetAxis(input_names::kVertical, axes.y);
    FollowStickKeys(live, axes, keyPress, keyRelease);
}

void TouchStick::Dragged(const UiPointer& pointer) {
    deflection_ = Deflection(pointer.position);
    Feed(AxesAt(pointer.position));
}

void TouchStick::Cancelled() {
    deflection_ = Vec2(0.0f);
    Feed(Vec2(0.0f));
}

}  // namespace engine
