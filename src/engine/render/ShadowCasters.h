#pragma once
// Keeps the sun's shadow map from one frame to the next, so it is drawn whole only when the sun
// turns or the map's size changes; when the box steps with the camera, the map scrolls and only
// the strips it has newly come over are drawn. Casters that stood still when it was drawn stay in it;
// the others are drawn over it once one has moved half a texel, each group of nearby movers in a
// patch of its own: what they covered before and cover now, cleared and drawn again from the
// casters that reach into it. A kept caster that moves leaves the kept map the same way, through
// a patch where it stood, and a mover at rest long enough joins it through a patch where it stands.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/ShadowScroll.h"
#include "engine/render/ShadowTexelRect.h"
#include "engine/render/ShadowTiles.h"

namespace engine {

struct ShadowPatch {
    TexelRect area;
    std::vector<DrawItem> still;   // kept casters that reach into it
    std::vector<DrawItem> moving;  // the others that reach into it
};

class ShadowCasters {
public:
    // Sorts this frame's casters (items that cast) into still and moving; returns the parts of
    // the sun's box to clear and draw again, apart from one another: the whole map, tile by tile,
    // when it is stale, none when nothing has moved. Valid until the next update.
    std::span<const ShadowPatch> Update(const std::vector<DrawItem>& items, const Mat4& sunViewProjection, int mapSize);

    // How the map is drawn and looked up this frame.
    const ShadowMapFrame& map() const { return *map_; }

    // This frame's casters not kept in the map.
    const std::vector<DrawItem>& moving() const { return moving_; }

private:
    // A renderer's material is its own, so its address tells casters apart.
    struct Caster {
        const Material* owner;
        const Mesh* mesh;
        std::uint64_t meshVersion;
        bool doubleSided;
        Mat4 model;
        std::uint32_t item;   // index in this frame's items
        int stillFrames;      // frames it has not moved for
        TexelRect footprint;  // where it covers the map

        bool SamePlace(const Caster& other) const;
        bool SameShape(const Caster& other) const;
    };
    static const Caster* Find(const std::vector<Caster>& sorted, const Material* owner);
    static Caster* Find(std::vector<Caster>& sorted, const Material* owner);
    void UpdateKept();
    // Whether it stands within `tolerance` m of `drawn`, everywhere on its bounds.
    static bool CloseEnough(const Caster& now, const Caster& drawn, float tolerance);
    // None for a caster wholly beside the sun's box.
    TexelRect Footprint(const DrawItem& item, const Mat4& sunViewProjection, int mapSize) const;
    // Patches of the movers that must be drawn again, and of the others whose marks they meet.
    void GatherDirt(float tolerance, std::span<const TexelRect> uncovered, int mapSize);
    // Where the casters were drawn, in the box as it stands now.
    void FollowScroll(glm::ivec2 shift, int mapSize);
    void MergeDirt();
    ShadowPatch& NextPatch(const TexelRect& area);
    void FillPatches(const std::vector<DrawItem>& items);
    void FillWholeMap(const std::vector<DrawItem>& items, int mapSize);

    std::vector<Caster> current_, previous_;  // by owner
    std::vector<Caster> kept_, nextKept_;     // in the kept map, by owner
    std::vector<Caster> movingNow_;           // by owner
    std::vector<Caster> drawnMoving_;         // as drawn over the map, by owner
    std::vector<bool> redraw_;                // by movingNow_
    std::vector<TexelRect> dirt_;
    std::vector<DrawItem> moving_;
    std::vector<ShadowPatch> patches_;  // the first patchCount_ are this frame's; the rest keep their storage
    std::size_t patchCount_ = 0;
    ShadowScroll scroll_;
    const ShadowMapFrame* map_ = nullptr;
};

}  // namespace engine
