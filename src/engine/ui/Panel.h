#pragma once
// A group of widgets shown or hidden as one, with an optional background. It takes the presses
// that land on it, so a menu panel never lets a tap through to the game behind it.
#include "engine/render/Color.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Sprite background;
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // no background by default

    Panel() { raycastTarget = true; }
    static void Describe(FieldList<Panel>& fields);

    void Show(bool shown);
    bool isShown() const;
    void Draw(UiPainter& painter) const override;
};

}  // namespace engine
