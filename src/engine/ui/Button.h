#pragma once
// A button: a press that is released over it clicks it, once. A press that slides off and is
// released elsewhere does not, nor does anything while it is not interactable (it still takes
// the press, so the game behind it never sees one).
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/ClickTarget.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    bool interactable = true;
    Sprite image;
    Sprite pressedImage;   // while held down over it; the image when unset
    Sprite disabledImage;  // while not interactable; the image when unset
    Color color = kWhite;
    Color pressedColor = Color32(200, 200, 200);
    Color disabledColor = Color32(255, 255, 255, 128);
    ClickTarget onClick;  // the scene's handler, called before `clicked`

    Event<> clicked;

    static void Describe(FieldList<Button>& fields);

    bool pressed() const { return pointer_ && over_; }
    void Draw(UiPainter& painter) const override;
    bool Interactive() const override { return true; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerMove(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void OnDisable() override { pointer_.reset(); }

private:
    std::optional<int> pointer_;  // the pointer pressing it
    bool over_ = false;           // that pointer is over it
};

}  // namespace engine
