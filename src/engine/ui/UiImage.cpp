/*
 * Draws a picture as one quad, choosing which part of it shows through the uv rectangle.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace engine {

void UiImage::Describe(FieldList<UiImage>& fields) {
    DescribeLayout(fields);
    fields.field("sprite", &UiImage::sprite)
        .field("overrideSprite", &UiImage::overrideSprite)
        .field("color", &UiImage::color)
        .field("fillAmount", &UiImage::fillAmount);
}

void UiImage::Draw(UiPainter& painter) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    ScreenRect rect = screenRect();
    // The rectangle and the uv are cut by the same share, so the picture is cropped and not
    // squeezed: a fill of 0.25 on 200 px shows its left 50 px.
    rect.max.x = rect.min.x + rect.size().x * fill;
    painter.Quad(rect, shownSprite(), color, {Vec2(0.0f), Vec2(fill, 1.0f)});
}

void RawImage::Describe(FieldList<RawImage>& fields) {
    DescribeLayout(fields);
    fields.field("texture", &RawImage::texture).field("color", &RawImage::color).field("uvRect", &RawImage::uvRect);
}

void RawImage::Draw(UiPainter& painter) const {
    const Vec2 uvMin{uvRect.x, uvRect.y};
    // The painter wants two corners, so width and height are added to the first: {0.5, 0, 0.5, 1}
    // runs from (0.5, 0) to (1, 1).
    painter.Quad(screenRect(), texture, color, {uvMin, uvMin + Vec2(uvRect.z, uvRect.w)});
}

}  // namespace engine
