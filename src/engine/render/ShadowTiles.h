#pragma once
// A redrawn patch of the shadow map is filtered a tile at a time, each drawn on a small scratch
// target and copied into the kept map: a renderer in software pays for the size of every target it
// draws into, whatever part of it is drawn.
#include <vector>

#include "engine/render/ShadowTexelRect.h"

namespace engine {

constexpr int kShadowTile = 512;  // blocks a side of the largest tile

// The filtered blocks that `patch` decides, split into tiles of at most `tile` texels a side. A
// block is the 2×2 depths up and right of it, so they stop a texel short of the patch's top and
// right ends, but for those of the map itself. Replaces `tiles`.
void ShadowTiles(const TexelRect& patch, int mapSize, int tile, std::vector<TexelRect>& tiles);

}  // namespace engine
