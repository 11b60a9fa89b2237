/*
 * Draws a button by its state and turns a release over it into a click, the same Click() that
 * keyboard navigation calls.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(FieldList<Button>& fields) {
    DescribeLayout(fields);
    fields.field("interactable", &Button::interactable)
        .field("image", &Button::image)
        .field("pressedImage", &Button::pressedImage)
        .field("disabledImage", &Button::disabledImage)
        .field("overrideImage", &Button::overrideImage)
        .field("color", &Button::color)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("focusColor", &Button::focusColor)
        .field("onClick", &Button::onClick);
}

// A cancelled press leaves over_ set, but pressed() also needs held(), which is false by then.
void Button::Draw(UiPainter& painter) const {
    if (!interactable) {
        painter.Quad(screenRect(), disabledImage ? disabledImage : image, disabledColor);
    } else if (pressed()) {
        painter.Quad(screenRect(), pressedImage ? pressedImage : image, pressedColor);
    } else {
        painter.Quad(screenRect(), overrideImage ? overrideImage : image, focused ? focusColor : color);
    }
}

void Button::Released(const UiPointer& pointer) {
    over_ = false;
    // Goes by where the pointer is at release, not by the last drag.
    if (pointer.inside) Click();
}

void Button::Click() {
    // Needed here because presses are taken even while not interactable.
    if (!interactable) return;
    onClick.Invoke();
    clicked.Raise();
}

}  // namespace engine
