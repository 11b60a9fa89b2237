#pragma once
// What a widget draws with: sprites, flat colour and text in screen pixels, appended to the
// frame's overlay in drawing order.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

using Sprite = std::shared_ptr<const Image>;

class UiPainter {
public:
    UiPainter(std::vector<OverlayQuad>& out, const Font* font) : out_(out), font_(font) {}

    // A sprite, or a flat rectangle of `color` without one; `uv` picks part of the sprite.
    void Quad(const ScreenRect& rect, const Sprite& sprite, Color color, const ScreenRect& uv = {Vec2(0.0f), Vec2(1.0f)});
    void Text(std::string_view text, const ScreenRect& box, const TextStyle& style, Color color);
    // One line centred in `box`, at most `pixelHeight` tall and narrow enough to fit its width.
    void Label(std::string_view text, const ScreenRect& box, float pixelHeight, Color color);

private:
    std::vector<OverlayQuad>& out_;
    const Font* font_;
};

}  // namespace engine
