#pragma once
// A text label in the default font, sized in reference pixels so it scales with its canvas.
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    std::string text;
    float fontSize = 32.0f;  // reference px per line
    Color color = kWhite;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    static void Describe(FieldList<Text>& fields);
    void Draw(UiPainter& painter) const override;
};

}  // namespace engine
