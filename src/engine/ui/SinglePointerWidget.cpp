/*
 * Tracks the one pointer that holds the widget and passes its events to the subclass hooks.
 */
#include "engine/ui/SinglePointerWidget.h"

namespace engine {

void SinglePointerWidget::PointerDown(const UiPointer& pointer) {
    if (pointer_) return;
    pointer_ = pointer.id;
    Pressed(pointer);
}

void SinglePointerWidget::PointerMove(const UiPointer& pointer) {
    // With nothing held the empty optional equals no id, so hovering is ignored.
    if (pointer_ == pointer.id) Dragged(pointer);
}

void SinglePointerWidget::PointerUp(const UiPointer& pointer) {
    if (pointer_ != pointer.id) return;
    // Cleared first, so held() is already false inside Released.
    pointer_.reset();
    Released(pointer);
}

void SinglePointerWidget::OnDisable() {
    if (!pointer_) return;
    pointer_.reset();
    Cancelled();
}

}  // namespace engine
