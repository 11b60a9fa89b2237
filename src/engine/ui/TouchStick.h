#pragma once
// The on-screen movement stick: a finger put down on it and dragged from its centre gives
// "Horizontal" and "Vertical", full deflection at the rim (half the stick's width) and beyond it,
// exactly 0 inside the dead zone. Pushed far enough it also holds W/S/A/D as a keyboard would.
#include "engine/render/Color.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/SinglePointerWidget.h"

namespace engine {

class TouchStick : public SinglePointerWidget {
public:
    float deadZone = 0.2f;    // of full deflection, per axis
    float keyPress = 0.5f;    // deflection (after the dead zone) that holds W/S/A/D
    float keyRelease = 0.3f;  // deflection below which they let go again
    Sprite base;
    Sprite knob;
    Color color = Color32(255, 255, 255, 190);

    static void Describe(FieldList<TouchStick>& fields);

    // Horizontal and Vertical (up positive) for a finger at `point` (screen px).
    Vec2 AxesAt(Vec2 point) const;

    void Draw(UiPainter& painter) const override;

private:
    void Pressed(const UiPointer& pointer) override { Dragged(pointer); }
    void Dragged(const UiPointer& pointer) override;
    void Released(const UiPointer&) override { Cancelled(); }
    void Cancelled() override;
    // The finger's offset from the centre in fractions of the radius, no longer than 1.
    Vec2 Deflection(Vec2 point) const;
    void Feed(Vec2 axes);

    Vec2 deflection_{0.0f};
};

}  // namespace engine
