#pragma once
// Places the lines of a text label in its box: wrapped at spaces to the box's width when asked,
// each line aligned left, centre or right, the block aligned top, middle or bottom.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    float pixelHeight = 32.0f;  // screen px per line
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines that would run past the box's width
};

struct TextLine {
    std::string text;
    Vec2 topLeft;  // screen px
};

std::vector<TextLine> LayOutText(const Font& font, std::string_view text, const ScreenRect& box, const TextStyle& style);

}  // namespace engine
