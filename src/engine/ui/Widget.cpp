/*
 * Works out a widget's screen rectangle by recursing through its parent widgets until none is left
 * and the screen is the frame. The result is not stored, so a moved parent or a new resolution
 * counts at the next call.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Widget::Anchor(Vec2 anchor, Vec2 pivotAt, Vec2 offset, Vec2 sizeInReference) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    position = offset;
    size = sizeInReference;
}

// In one dimension: parent 0..1000, anchors and pivot 0.5, position 10, size 100, scale 2. The
// span is the point 500, the extent 200 and the pivot point 520, giving 420..620.
ScreenRect Widget::Place(const ScreenRect& parent, float scale) const {
    const ScreenRect span{parent.At(anchorMin), parent.At(anchorMax)};
    const Vec2 extent = span.size() + size * scale;
    const Vec2 pivotPoint = span.At(pivot) + position * scale;
    const Vec2 min = pivotPoint - pivot * extent;
    return {min, min + extent};
}

const Canvas* Widget::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vec2 Widget::screenSize() const {
    const auto& render = engine().Service<RenderSystem>();
    return {static_cast<float>(render.width()), static_cast<float>(render.height())};
}

float Widget::scale() const {
    const Canvas* owner = canvas();
    return Canvas::ScaleFor(owner ? owner->referenceResolution : Canvas::kReference, screenSize());
}

ScreenRect Widget::screenRect() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent, as one begun on this object could find this widget and
    // recurse without end.
    const Widget* parentWidget = parent ? parent->gameObject().GetComponentInParent<Widget>() : nullptr;
    const ScreenRect outer = parentWidget ? parentWidget->screenRect() : Canvas::Screen(screenSize());
    return Place(outer, scale());
}

}  // namespace engine
