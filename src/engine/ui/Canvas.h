#pragma once
// The root of a tree of widgets. Widgets are laid out for the reference resolution and scaled by
// the smaller of the two screen-to-reference ratios, so nothing laid out for the reference leaves
// the screen on a wider phone (19.5:9) or a squarer tablet (4:3); anchors keep each in its corner.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kReference{1920.0f, 1080.0f};  // px, for widgets outside any canvas

    Vec2 referenceResolution = kReference;  // px
    int sortOrder = 0;                             // higher draws later, on top

    static void Describe(FieldList<Canvas>& fields);

    // Screen pixels per reference pixel.
    float Scale(Vec2 screen) const { return ScaleFor(referenceResolution, screen); }
    static float ScaleFor(Vec2 reference, Vec2 screen);
    // The screen this canvas covers.
    static ScreenRect Screen(Vec2 screen) { return {Vec2(0.0f), screen}; }
};

}  // namespace engine
