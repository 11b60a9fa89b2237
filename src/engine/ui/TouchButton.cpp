/*
 * Presses an input control when the first finger lands on the button and releases it when the last
 * one leaves. The set of finger ids decides both, and also which look is drawn.
 */
#include "engine/ui/TouchButton.h"

#include "engine/core/Engine.h"
#include "engine/input/Pointers.h"
#include "engine/input/TouchInput.h"

namespace engine {

void TouchButton::Describe(FieldList<TouchButton>& fields) {
    DescribeLayout(fields);
    fields.field("input", &TouchButton::input)
        .field("image", &TouchButton::image)
        .field("pressedImage", &TouchButton::pressedImage)
        .field("icon", &TouchButton::icon)
        .field("label", &TouchButton::label)
        .field("color", &TouchButton::color)
        .field("pressedColor", &TouchButton::pressedColor);
}

void TouchButton::Draw(UiPainter& painter) const {
    const ScreenRect rect = screenRect();
    painter.Quad(rect, held() && pressedImage ? pressedImage : image, held() ? pressedColor : color);
    if (icon) {
        // Used as a half extent, so the icon covers 60% of the button each way.
        const Vec2 half = rect.size() * 0.3f;
        painter.Quad({rect.center() - half, rect.center() + half}, icon, held() ? pressedColor : color);
    } else if (!label.empty()) {
        const Vec2 margin = rect.size() * 0.15f;
        painter.Label(label, {rect.min + margin, rect.max - margin}, rect.size().y * 0.32f, kWhite);
    }
}

void TouchButton::PointerDown(const UiPointer& pointer) {
    // Tested before the insert, so a second finger finds the set filled and does not press again.
    if (fingers_.empty()) engine().Service<Pointers>().touchInput().live().Press(input.control);
    fingers_.insert(pointer.id);
}

void TouchButton::PointerUp(const UiPointer& pointer) {
    // erase gives 0 for a finger that is not in the set, such as one lifted after OnDisable
    // cleared it, so the control is not released twice.
    if (fingers_.erase(pointer.id) && fingers_.empty()) engine().Service<Pointers>().touchInput().live().Release(input.control);
}

void TouchButton::OnDisable() {
    // Has to come before the clear, because held() reads the set.
    if (held()) engine().Service<Pointers>().touchInput().live().Release(input.control);
    fingers_.clear();
}

}  // namespace engine
