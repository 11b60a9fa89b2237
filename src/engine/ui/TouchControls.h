#pragma once
// The root of the on-screen controls: shown while the player uses touch (or when forced with
// --touch), and while any finger is still down, so a held stick never vanishes under its thumb.
// Hidden, the controls take no presses and draw nothing.
#include "engine/ui/Widget.h"

namespace engine {

class TouchControls : public Widget {
public:
    TouchControls() {
        anchorMin = Vec2(0.0f);
        anchorMax = Vec2(1.0f);
        size = Vec2(0.0f);
    }
    static void Describe(FieldList<TouchControls>& fields) { DescribeLayout(fields); }

    bool shown() const override;
};

}  // namespace engine
