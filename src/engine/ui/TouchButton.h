#pragma once
// An on-screen button that holds a named button or key of the input while a finger is on it.
// A tap shorter than a frame still went down (and up) in that frame.
#include <set>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace engine {

class TouchButton : public Widget {
public:
    ControlName input;
    Sprite image;
    Sprite pressedImage;  // while held; the image when unset
    Sprite icon;          // drawn over the image, in its middle
    std::string label;    // drawn over the image when there is no icon
    Color color = Color32(255, 255, 255, 190);
    Color pressedColor = kWhite;

    static void Describe(FieldList<TouchButton>& fields);

    bool held() const { return !fingers_.empty(); }
    void Draw(UiPainter& painter) const override;
    bool Interactive() const override { return true; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void OnDisable() override;

private:
    std::set<int> fingers_;  // pointers on it now
};

}  // namespace engine
