#pragma once
// Keeps the sun's shadow map from one frame to the next, so it is drawn whole only when the sun's
// box changes or a caster kept in it moves. Casters that stood still when it was drawn stay in it;
// the others are drawn over it whenever one has moved half a texel, after the patch they covered
// before has been cleared and drawn again from the still casters alone.
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Texels of the shadow map, from (x0, y0) up to but not including (x1, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    TexelRect Union(const TexelRect& other) const;
    bool Meets(const TexelRect& other) const;
};

class ShadowCasters {
public:
    // Sorts this frame's casters (items that cast) into still and moving; returns the part of the
    // map to clear and draw again from the still casters before the moving ones go over it: the
    // whole map when it is stale, nothing when nothing moves.
    TexelRect Update(const std::vector<DrawItem>& items, const Mat4& sunViewProjection, int mapSize);

    // The still casters that reach into the part to draw again.
    const std::vector<DrawItem>& still() const { return still_; }
    // Those not kept in the map, drawn over it when the part is not empty.
    const std::vector<DrawItem>& moving() const { return moving_; }

private:
    // A renderer's material is its own, so its address tells casters apart.
    struct Caster {
        const Material* owner;
        const Mesh* mesh;
        std::uint64_t meshVersion;
        bool doubleSided;
        Mat4 model;
        std::uint32_t item;       // index in this frame's items
        int stillFrames;          // frames it has not moved for
        bool stillInMap;          // stands where the kept map has it

        bool SamePlace(const Caster& other) const;
    };
    static const Caster* Find(const std::vector<Caster>& sorted, const Material* owner);
    bool KeptMapIsStale(const Mat4& sunViewProjection, int mapSize) const;
    // Every moving caster stands within `tolerance` m of where it was drawn into the map.
    bool DrawnCloseEnough(const std::vector<Caster>& moving, float tolerance) const;
    TexelRect Footprint(const DrawItem& item, const Mat4& sunViewProjection, int mapSize) const;

    std::vector<Caster> current_, previous_;  // by owner
    std::vector<Caster> kept_;                // in the kept map, by owner
    std::vector<Caster> movingNow_, drawnMoving_;  // by owner
    std::vector<DrawItem> still_, moving_;
    Mat4 keptSunViewProjection_{0.0f};
    int keptMapSize_ = 0;
    TexelRect movingFootprint_;  // what the moving casters covered last frame
};

}  // namespace engine
