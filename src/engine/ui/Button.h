#pragma once
// A button: a press that is released over it clicks it, once. A press that slides off and is
// released elsewhere does not, nor does anything while it is not interactable (it still takes
// the press, so the game behind it never sees one).
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/ClickTarget.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/SinglePointerWidget.h"

namespace engine {

class Button : public SinglePointerWidget {
public:
    bool interactable = true;
    Sprite image;
    Sprite pressedImage;   // while held down over it; the image when unset
    Sprite disabledImage;  // while not interactable; the image when unset
    Sprite overrideImage;  // shown instead of `image` while set (a selected look); `image` stays
    Color color = kWhite;
    Color pressedColor = Color32(200, 200, 200);
    Color disabledColor = Color32(255, 255, 255, 128);
    Color focusColor = Color32(255, 214, 110);  // while keyboard or controller navigation is on it
    ClickTarget onClick;  // the scene's handler, called before `clicked`

    Event<> clicked;

    static void Describe(FieldList<Button>& fields);

    bool pressed() const { return held() && over_; }
    // What a press released over it does, for keyboards and controllers.
    void Click();
    bool focused = false;
    void Draw(UiPainter& painter) const override;

private:
    void Pressed(const UiPointer&) override { over_ = true; }
    void Dragged(const UiPointer& pointer) override { over_ = pointer.inside; }
    void Released(const UiPointer& pointer) override;

    bool over_ = false;  // the pressing pointer is over it
};

}  // namespace engine
