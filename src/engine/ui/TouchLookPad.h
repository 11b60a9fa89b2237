#pragma once
// The on-screen look area (the right half of the screen in the practice layout): a finger dragged
// over it gives "Mouse X" / "Mouse Y" deltas, right and up positive, as a mouse would.
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

class TouchLookPad : public Widget {
public:
    float sensitivity = 0.1f;  // Mouse X / Mouse Y units per reference pixel of drag

    TouchLookPad() {
        anchorMin = {0.5f, 0.0f};
        anchorMax = Vec2(1.0f);
        size = Vec2(0.0f);
    }
    static void Describe(FieldList<TouchLookPad>& fields);

    bool Interactive() const override { return true; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerMove(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void OnDisable() override { pointer_.reset(); }

private:
    std::optional<int> pointer_;
    Vec2 last_{0.0f};  // screen px
};

}  // namespace engine
