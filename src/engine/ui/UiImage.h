#pragma once
// A sprite on the screen, tinted by `color`; `overrideSprite` shows instead while set. A fill
// amount below 1 shows only the left part (health bars).
#include "engine/render/Color.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace engine {

class UiImage : public Widget {
public:
    Sprite sprite;
    Sprite overrideSprite;
    Color color = kWhite;
    float fillAmount = 1.0f;  // 0..1 of the width, from the left

    static void Describe(FieldList<UiImage>& fields);
    const Sprite& shownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Draw(UiPainter& painter) const override;
};

// Any picture, or part of one (`uvRect`: x, y, width, height in fractions of the picture).
class RawImage : public Widget {
public:
    Sprite texture;
    Color color = kWhite;
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void Describe(FieldList<RawImage>& fields);
    void Draw(UiPainter& painter) const override;
};

}  // namespace engine
