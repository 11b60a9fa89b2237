#pragma once
// The base of everything drawn on a canvas. Its place is anchored in its parent widget (or the
// screen): `anchorMin`..`anchorMax` pick a point or a span of the parent in fractions, y down;
// `size` (reference pixels) is added to that span; the widget's `pivot` sits at the same fractions
// of the span, moved by `position` (reference pixels). A corner anchor keeps a widget in its
// corner on any screen; a span anchor stretches it with the screen.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiPointer.h"

namespace engine {

class Canvas;
class UiPainter;

class Widget : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0.0f};       // reference px from the anchor
    Vec2 size{100.0f, 100.0f}; // reference px added to the anchored span
    bool raycastTarget = false;  // takes presses even when it does nothing with them

    template <class T>
    static void DescribeLayout(FieldList<T>& fields) {
        fields.field("anchorMin", &Widget::anchorMin)
            .field("anchorMax", &Widget::anchorMax)
            .field("pivot", &Widget::pivot)
            .field("position", &Widget::position)
            .field("size", &Widget::size)
            .field("raycastTarget", &Widget::raycastTarget);
    }
    // Point anchoring: the pivot at `anchor` of the parent.
    void Anchor(Vec2 anchor, Vec2 pivotAt, Vec2 offset, Vec2 sizeInReference);

    // Where the widget is on the current screen.
    ScreenRect screenRect() const;
    // Its place inside `parent` at `scale` screen pixels per reference pixel.
    ScreenRect Place(const ScreenRect& parent, float scale) const;
    // Screen pixels per reference pixel of its canvas.
    float scale() const;

    virtual void Draw(UiPainter&) const {}
    // Whether it is drawn and can be pressed, its children with it.
    virtual bool shown() const { return true; }
    // Whether presses on it are its own (and not the game's).
    virtual bool Interactive() const { return raycastTarget; }
    virtual void PointerDown(const UiPointer&) {}
    virtual void PointerMove(const UiPointer&) {}
    virtual void PointerUp(const UiPointer&) {}

protected:
    Vec2 screenSize() const;

private:
    const Canvas* canvas() const;
};

}  // namespace engine
