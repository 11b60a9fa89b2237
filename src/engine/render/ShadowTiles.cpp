/*
 * Cuts the filtered part of a patch into tiles, row by row, the last in each row or column cut
 * short.
 */
#include "engine/render/ShadowTiles.h"

#include <algorithm>

namespace engine {

void ShadowTiles(const TexelRect& patch, int mapSize, int tile, std::vector<TexelRect>& tiles) {
    tiles.clear();
    // On a 2048 map an end at 600 gives 599, but one at 2048 stays 2048.
    const auto end = [&](int at) { return at >= mapSize ? mapSize : at - 1; };
    const TexelRect blocks{std::max(patch.x0, 0), std::max(patch.y0, 0), end(patch.x1), end(patch.y1)};
    if (blocks.empty()) return;
    for (int y = blocks.y0; y < blocks.y1; y += tile) {
        for (int x = blocks.x0; x < blocks.x1; x += tile) {
            tiles.push_back({x, y, std::min(x + tile, blocks.x1), std::min(y + tile, blocks.y1)});
        }
    }
}

}  // namespace engine
