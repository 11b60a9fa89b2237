/*
 * Draws a string inside the widget's rectangle by handing the painter the text, its style and its
 * colour. Lines are broken and placed during each draw, so a changed field shows at the next one.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiPainter.h"

namespace engine {

void Text::Describe(FieldList<Text>& fields) {
    DescribeLayout(fields);
    fields.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}})
        .field("wrap", &Text::wrap);
}

void Text::Draw(UiPainter& painter) const {
    if (text.empty()) return;
    painter.Text(text, screenRect(), {fontSize * scale(), alignment, wrap}, color);
}

}  // namespace engine
