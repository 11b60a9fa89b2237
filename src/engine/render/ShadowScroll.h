#pragma once
// The sun's box steps along with the camera in whole texels; the shadow map kept from earlier
// frames then scrolls with it instead of being drawn whole again. The map wraps around: a texel
// of the box is stored `origin` texels on, modulo the map's side, so after a step all that is kept
// stays where it is stored and only the strips the box has newly come over are drawn. Depth keeps
// the scale it was drawn with, over a box deeper than fitted, until the fitted box leaves it.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/ShadowTexelRect.h"

namespace engine {

struct ShadowMapFrame {
    Mat4 viewProjection{1.0f};  // world to the box's clip space, with the depth kept
    glm::ivec2 origin{0};       // where the box's first texel is stored
    bool whole = true;          // to be drawn whole: nothing kept holds
    glm::ivec2 shift{0};        // texels the kept picture has moved by across the box
    std::array<TexelRect, 2> uncovered{};  // of the box, to draw this frame
};

// Part of a rectangle of the box as stored, and the texels to move its drawing by to get there.
struct StoredPiece {
    TexelRect stored;
    glm::ivec2 offset{0};
};

class ShadowScroll {
public:
    // From the box fitted around the camera this frame.
    const ShadowMapFrame& Follow(const Mat4& fitted, int mapSize);

    // `area` of the box split where the stored map wraps around; returns the number of pieces.
    static int Pieces(const TexelRect& area, glm::ivec2 origin, int mapSize, std::array<StoredPiece, 4>& pieces);

    // Of the fitted box's depth, added at each end of the kept one.
    static constexpr float kDepthSlack = 0.125f;

private:
    bool Scrolls(const Mat4& fitted, int mapSize, glm::ivec2& shift) const;

    ShadowMapFrame frame_;
    std::array<Vec4, 3> drawnWhole_{};  // rows of the box as fitted when last drawn whole
    Vec2 previousMiddle_{0.0f};         // x and y of the box's translation last frame
    int mapSize_ = 0;
};

}  // namespace engine
