#pragma once
// The on-screen look area (the right half of the screen in the practice layout): a finger dragged
// over it gives "Mouse X" / "Mouse Y" deltas, right and up positive, as a mouse would.
#include "engine/ui/SinglePointerWidget.h"

namespace engine {

class TouchLookPad : public SinglePointerWidget {
public:
    float sensitivity = 0.1f;  // Mouse X / Mouse Y units per reference pixel of drag

    TouchLookPad() {
        anchorMin = {0.5f, 0.0f};
        anchorMax = Vec2(1.0f);
        size = Vec2(0.0f);
    }
    static void Describe(FieldList<TouchLookPad>& fields);

private:
    void Pressed(const UiPointer& pointer) override { last_ = pointer.position; }
    void Dragged(const UiPointer& pointer) override;
    void Released(const UiPointer& pointer) override { Dragged(pointer); }

    Vec2 last_{0.0f};  // screen px
};

}  // namespace engine
