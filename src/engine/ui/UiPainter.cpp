/*
 * Turns rectangles and text into quads appended to one shared list, text as one quad per glyph cut
 * from the font's atlas.
 */
#include "engine/ui/UiPainter.h"

namespace engine {

void UiPainter::Quad(const ScreenRect& rect, const Sprite& sprite, Color color, const ScreenRect& uv) {
    // Only the raw pointer is passed on, so the sprite's owner must keep it alive while the quads
    // are in use.
    out_.push_back({rect.min, rect.max, uv.min, uv.max, color, sprite.get()});
}

void UiPainter::Text(std::string_view text, const ScreenRect& box, const TextStyle& style, Color color) {
    if (!font_) return;
    for (const TextLine& line : LayOutText(*font_, text, box, style)) {
        for (const GlyphQuad& glyph : font_->Layout(line.text, line.topLeft, style.pixelHeight)) {
            out_.push_back({glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, color, font_->atlas().get()});
        }
    }
}

void UiPainter::Label(std::string_view text, const ScreenRect& box, float pixelHeight, Color color) {
    if (!font_ || text.empty()) return;
    const float width = font_->MeasureWidth(text, pixelHeight);
    // Shrinks the height by the overflow: text 200 px wide in a 100 px box is drawn at half
    // height.
    if (width > box.size().x && width > 0.0f) pixelHeight *= box.size().x / width;
    Text(text, box, {pixelHeight, TextAnchor::MiddleCenter, false}, color);
}

}  // namespace engine
