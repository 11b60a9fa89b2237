/*
 * Checks how ShadowTiles cuts a patch of the shadow map into tiles of limited size. Each case
 * passes a patch and reads the tiles back from a vector that is reused between calls, so every
 * call has to replace what the last one left. The covered area ends one texel before the patch
 * does, except on a side where the patch reaches the map's own end.
 */
#include "engine/render/ShadowTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kMap = 2048;
constexpr int kTile = 512;

long Area(const std::vector<TexelRect>& tiles) {
    long sum = 0;
    for (const TexelRect& t : tiles) sum += static_cast<long>(t.x1 - t.x0) * (t.y1 - t.y0);
    return sum;
}

TEST(ShadowTilesTest, TheBlocksOfAPatchStopATexelShortOfItsFarEndsButNotOfTheMapsOwn) {
    struct Case {
        const char* what;
        TexelRect patch;
        TexelRect blocks;  // all the tiles cover, one tile here
    };
    const Case cases[] = {
        {"in the middle", {100, 200, 140, 260}, {100, 200, 139, 259}},
        {"at the map's start", {0, 0, 30, 30}, {0, 0, 29, 29}},
        {"at the map's far ends", {kMap - 6, kMap - 40, kMap, kMap}, {kMap - 6, kMap - 40, kMap, kMap}},
        {"a tile and one texel", {0, 10, kTile + 1, 20}, {0, 10, kTile, 19}},
    };
    std::vector<TexelRect> tiles;
    for (const Case& c : cases) {
        ShadowTiles(c.patch, kMap, kTile, tiles);
        // Stops the test here on a wrong count, since tiles[0] is read next.
        ASSERT_EQ(tiles.size(), 1u) << c.what;
        EXPECT_EQ(tiles[0].x0, c.blocks.x0) << c.what;
        EXPECT_EQ(tiles[0].y0, c.blocks.y0) << c.what;
        EXPECT_EQ(tiles[0].x1, c.blocks.x1) << c.what;
        EXPECT_EQ(tiles[0].y1, c.blocks.y1) << c.what;
    }
}

TEST(ShadowTilesTest, AWholeMapOrALongStripIsCoveredByTilesThatNeitherOverlapNorExceedTheTile) {
    struct Case {
        const char* what;
        TexelRect patch;
        std::size_t tiles;
    };
    // The strip is 65 texels wide and 2048 high, hence one column of four tiles. The last patch
    // runs from 7 to 1033; without its final texel it is 1025 wide, one more than two tiles hold,
    // so it takes three.
    const Case cases[] = {
        {"the whole map", {0, 0, kMap, kMap}, 16},
        {"a strip along the far side", {kMap - 65, 0, kMap, kMap}, 4},
        {"a patch just over two tiles wide", {7, 7, 7 + 2 * kTile + 2, 40}, 3},
    };
    std::vector<TexelRect> tiles;
    for (const Case& c : cases) {
        ShadowTiles(c.patch, kMap, kTile, tiles);
        ASSERT_EQ(tiles.size(), c.tiles) << c.what;
        // Starts empty and must add nothing to the union, or the patch beginning at 7 would get
        // bounds beginning elsewhere.
        TexelRect all;
        for (std::size_t a = 0; a < tiles.size(); ++a) {
            EXPECT_LE(tiles[a].x1 - tiles[a].x0, kTile) << c.what;
            EXPECT_LE(tiles[a].y1 - tiles[a].y0, kTile) << c.what;
            for (std::size_t b = a + 1; b < tiles.size(); ++b) EXPECT_FALSE(tiles[a].Meets(tiles[b])) << c.what;
            all = all.Union(tiles[a]);
        }
        // Without gaps: their areas add up to that of their bounds.
        EXPECT_EQ(Area(tiles), Area({all})) << c.what;
        EXPECT_EQ(all.x0, c.patch.x0) << c.what;
        EXPECT_EQ(all.x1, c.patch.x1 == kMap ? kMap : c.patch.x1 - 1) << c.what;
    }
}

TEST(ShadowTilesTest, APatchTooThinForABlockGivesNone) {
    // Filled beforehand, so an early return that leaves old tiles in place would be noticed.
    std::vector<TexelRect> tiles{{1, 2, 3, 4}};
    // One texel wide and away from the map's end: giving up the last texel leaves a width of 0.
    ShadowTiles({10, 10, 11, 50}, kMap, kTile, tiles);
    EXPECT_TRUE(tiles.empty());
    ShadowTiles({}, kMap, kTile, tiles);
    EXPECT_TRUE(tiles.empty());
}

}  // namespace
}  // namespace engine
