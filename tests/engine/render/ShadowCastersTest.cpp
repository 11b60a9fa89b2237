#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ShadowCasters.h"

namespace engine {
namespace {

constexpr int kMapSize = 200;  // texels; the sun's box below makes one 0.1 m
constexpr int kSettleLimit = 60;

bool Holds(const TexelRect& rect, int x, int y) { return x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1; }

// Public, so the table of changes below can reach in.
class ShadowCastersTest : public ::testing::Test {
public:
    ShadowCastersTest() {
        for (int i = 0; i < 3; ++i) items.push_back(At(looks[i], Vec3(-6.0f + 6.0f * static_cast<float>(i), 0, 0)));
        // Under all of them, as a floor is.
        items.push_back({&box, &looks[3], glm::scale(Mat4(1.0f), Vec3(18, 18, 0.1f)), 0.0f, true});
    }
    static bool Lists(const std::vector<DrawItem>& list, const Material& look) {
        return std::any_of(list.begin(), list.end(), [&](const DrawItem& item) { return item.material == &look; });
    }
    DrawItem At(const Material& look, const Vec3& position) const {
        return {&box, &look, glm::translate(Mat4(1.0f), position), 0.0f, true};
    }
    // The texel a world point falls on.
    static glm::ivec2 Texel(const Vec3& world) { return glm::ivec2((Vec2(world) * 0.1f * 0.5f + 0.5f) * float(kMapSize)); }
    std::span<const ShadowPatch> Update() { return casters.Update(items, sun, mapSize); }
    // The one patch of a frame that should draw one.
    const ShadowPatch& OnlyPatch() {
        const auto patches = Update();
        EXPECT_EQ(patches.size(), 1u);
        return patches.empty() ? none : patches.front();
    }
    bool WholeMap(const TexelRect& rect) const { return rect.x0 == 0 && rect.y0 == 0 && rect.x1 == mapSize && rect.y1 == mapSize; }
    // Steps until every caster is kept in the map; false if that never comes.
    bool Settle() {
        for (int frame = 0; frame < kSettleLimit; ++frame) {
            if (Update().empty() && casters.moving().empty()) return true;
        }
        return false;
    }

    Mesh box = MakePrimitiveMesh(PrimitiveType::Box);
    Material looks[4];
    std::vector<DrawItem> items;
    Mat4 sun = glm::scale(Mat4(1.0f), Vec3(0.1f));  // x and y from −10 m to 10 m across the map
    int mapSize = kMapSize;
    ShadowCasters casters;
    ShadowPatch none;
};

TEST_F(ShadowCastersTest, TheFirstFrameDrawsTheWholeMapAndAStillSceneSoonDrawsNothing) {
    EXPECT_TRUE(WholeMap(OnlyPatch().area));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(casters.moving().empty());
    EXPECT_TRUE(Update().empty());
}

TEST_F(ShadowCastersTest, OnlyCastersReachingIntoTheSunsBoxAreDrawn) {
    Material beside, reaching, beyondCorner;
    items.push_back(At(beside, {15, 0, 0}));
    items.push_back(At(reaching, {10.3f, 0, 0}));  // its near side 0.2 m inside the map
    items.push_back(At(beyondCorner, {-11, -11, 0}));
    const ShadowPatch& whole = OnlyPatch();
    EXPECT_FALSE(Lists(whole.still, beside) || Lists(whole.moving, beside));
    EXPECT_FALSE(Lists(whole.still, beyondCorner) || Lists(whole.moving, beyondCorner));
    EXPECT_TRUE(Lists(whole.still, reaching));
    ASSERT_TRUE(Settle());
    // Stepping into the box, it is drawn over the kept map as any mover is.
    items[4] = At(beside, {9, 0, 0});
    const ShadowPatch& entered = OnlyPatch();
    EXPECT_TRUE(Lists(entered.moving, beside));
}

TEST_F(ShadowCastersTest, AMovingCasterIsDrawnOverTheKeptMapWithinWhereItWasAndIs) {
    ASSERT_TRUE(Settle());
    Vec3 position(6, 0, 0);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = position;
        position.y += 0.3f;
        items[2] = At(looks[2], position);
        const ShadowPatch& drawn = OnlyPatch();
        const TexelRect& patch = drawn.area;
        // Its first move takes it out of the kept map, clearing where it stood there as well.
        ASSERT_EQ(casters.moving().size(), 1u);
        ASSERT_EQ(drawn.moving.size(), 1u);
        EXPECT_EQ(drawn.moving[0].material, &looks[2]);
        EXPECT_TRUE(Lists(drawn.still, looks[3])) << "the floor under the patch is not drawn again";
        EXPECT_FALSE(Lists(drawn.still, looks[1])) << "a still caster far from the patch is drawn again";
        for (const Vec3& at : {before, position}) {
            const glm::ivec2 t = Texel(at);
            EXPECT_TRUE(Holds(patch, t.x, t.y)) << "frame " << frame << " misses " << at.y;
        }
        const glm::ivec2 other = Texel(Vec3(0, 0, 0));
        EXPECT_FALSE(Holds(patch, other.x, other.y)) << "the still caster's texels are drawn again";
        EXPECT_LT(patch.x1 - patch.x0, kMapSize / 4);
    }
    // At rest where it was last drawn it needs nothing drawn, and soon joins the kept map.
    EXPECT_TRUE(Update().empty());
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(casters.moving().empty());
}

TEST_F(ShadowCastersTest, AMoverIsDrawnAgainOnceItHasMovedHalfATexelFromWhereItWasDrawn) {
    ASSERT_TRUE(Settle());
    Vec3 position(6, 0, 0);
    items[2] = At(looks[2], position);
    items[2].model[3].x += 0.001f;  // off the kept map: drawn over it from here on
    ASSERT_FALSE(Update().empty());
    // 0.02 m a frame against a texel of 0.1 m: drawn again every third frame.
    std::vector<bool> drawn;
    for (int frame = 1; frame <= 6; ++frame) {
        items[2] = At(looks[2], position + Vec3(0.02f * static_cast<float>(frame), 0, 0));
        drawn.push_back(!Update().empty());
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, true, false, false, true}));
    // One that goes away leaves a mark to clear.
    items.erase(items.begin() + 2);
    const ShadowPatch& patch = OnlyPatch();
    EXPECT_TRUE(patch.moving.empty());
    EXPECT_LT(patch.area.x1 - patch.area.x0, kMapSize) << "only its patch needs drawing";
}

TEST_F(ShadowCastersTest, APatchStaysInsideTheMap) {
    items[0] = At(looks[0], Vec3(-9.9f, 9.9f, 0));
    ASSERT_TRUE(Settle());
    // Out of the kept map, then drawn over it, half out of it.
    for (const Vec3& at : {Vec3(-10.2f, 10.1f, 0), Vec3(-10.4f, 10.3f, 0)}) {
        items[0] = At(looks[0], at);
        const TexelRect patch = OnlyPatch().area;
        EXPECT_FALSE(patch.empty());
        EXPECT_FALSE(WholeMap(patch));
        EXPECT_GE(patch.x0, 0);
        EXPECT_GE(patch.y0, 0);
        EXPECT_LE(patch.x1, kMapSize);
        EXPECT_LE(patch.y1, kMapSize);
    }
}

TEST_F(ShadowCastersTest, MoversFarApartAreDrawnAgainInPatchesOfTheirOwn) {
    ASSERT_TRUE(Settle());
    Vec3 left(-6, 0, 0), right(6, 0, 0);
    for (int frame = 0; frame < 10; ++frame) {
        left.y += 0.3f;
        right.y -= 0.3f;
        items[0] = At(looks[0], left);
        items[2] = At(looks[2], right);
        const auto patches = Update();
        ASSERT_EQ(patches.size(), 2u) << "frame " << frame;
        for (const ShadowPatch& patch : patches) {
            ASSERT_EQ(patch.moving.size(), 1u);
            const bool isLeft = patch.moving[0].material == &looks[0];
            const glm::ivec2 mine = Texel(isLeft ? left : right), theirs = Texel(isLeft ? right : left);
            EXPECT_TRUE(Holds(patch.area, mine.x, mine.y));
            EXPECT_FALSE(Holds(patch.area, theirs.x, theirs.y)) << "one patch spans both movers";
            EXPECT_TRUE(Lists(patch.still, looks[3]));
            EXPECT_FALSE(Lists(patch.still, looks[1])) << "the still caster between them is drawn again";
            EXPECT_LT(patch.area.x1 - patch.area.x0, kMapSize / 4);
        }
    }
}

TEST_F(ShadowCastersTest, MoversWhoseMarksMeetShareOnePatch) {
    ASSERT_TRUE(Settle());
    // Both leave the kept map; the middle box then stirs without moving half a texel, so it stays
    // drawn over the map as it was.
    Vec3 stirring(0, 0, 0);
    items[0].model[3].x += 0.001f;
    items[1].model[3].x += 0.001f;
    ASSERT_FALSE(Update().empty());
    ASSERT_TRUE(Update().empty());
    // The left one jumps half onto it: its old mark apart, its new one over the middle box's.
    items[0] = At(looks[0], Vec3(-0.6f, 0, 0));
    items[1] = At(looks[1], stirring);
    const auto patches = Update();
    ASSERT_EQ(patches.size(), 2u);
    const ShadowPatch& beside = patches[0].moving.size() == 2 ? patches[0] : patches[1];
    const ShadowPatch& left = &beside == &patches[0] ? patches[1] : patches[0];
    ASSERT_EQ(beside.moving.size(), 2u);
    EXPECT_TRUE(Lists(beside.moving, looks[0]) && Lists(beside.moving, looks[1]))
        << "the middle box's mark is cleared but the box is not drawn again";
    EXPECT_TRUE(left.moving.empty());
    const glm::ivec2 from = Texel(Vec3(-6, 0, 0)), middle = Texel(stirring);
    EXPECT_TRUE(Holds(left.area, from.x, from.y));
    EXPECT_TRUE(Holds(beside.area, middle.x, middle.y));
}

TEST_F(ShadowCastersTest, AStepOfTheSunsBoxDrawsTheStripItUncoversAndMovesTheMoversMarksAlong) {
    ASSERT_TRUE(Settle());
    // Off the kept map, drawn over it at (6, 0).
    items[2].model[3].x += 0.001f;
    ASSERT_FALSE(Update().empty());
    ASSERT_TRUE(Update().empty());
    // The box steps 5 texels towards +x: what was kept moves 5 texels towards −x.
    sun = glm::translate(Mat4(1.0f), Vec3(-5.0f * 2.0f / kMapSize, 0, 0)) * sun;
    const ShadowPatch& strip = OnlyPatch();
    EXPECT_EQ(strip.area.x0, kMapSize - 6) << "and the texel before it, which its blocks read";
    EXPECT_EQ(strip.area.x1, kMapSize);
    EXPECT_EQ(casters.map().shift, glm::ivec2(-5, 0));
    // Where the mover jumps from is cleared where its mark now stands.
    items[2] = At(looks[2], Vec3(6, 6, 0));
    const auto patches = Update();
    const auto cleared = [&](glm::ivec2 t) {
        return std::any_of(patches.begin(), patches.end(), [&](const ShadowPatch& p) { return Holds(p.area, t.x, t.y); });
    };
    const glm::ivec2 from = Texel(Vec3(6, 0, 0)) - glm::ivec2(5, 0);
    EXPECT_TRUE(cleared(from));
    EXPECT_TRUE(cleared(from - glm::ivec2(4, 0))) << "its mark's far side is left behind";
}

TEST_F(ShadowCastersTest, AKeptCasterThatMovesRejoinsTheKeptMapOnceAtRestWithoutTheWholeMapDrawn) {
    ASSERT_TRUE(Settle());
    items[1] = At(looks[1], Vec3(0, 2, 0));
    for (int frame = 0; frame < kSettleLimit; ++frame) {
        const auto patches = Update();
        for (const ShadowPatch& patch : patches) ASSERT_FALSE(WholeMap(patch.area)) << "frame " << frame;
        if (casters.moving().empty()) {
            // It joins through a patch where it stands, drawn as kept.
            ASSERT_EQ(patches.size(), 1u);
            EXPECT_TRUE(Lists(patches[0].still, looks[1]));
            const glm::ivec2 at = Texel(Vec3(0, 2, 0));
            EXPECT_TRUE(Holds(patches[0].area, at.x, at.y));
            EXPECT_TRUE(Update().empty());
            return;
        }
    }
    FAIL() << "it never joined the kept map";
}

struct ReleaseCase {
    const char* name;
    std::function<void(ShadowCastersTest&)> change;
    Vec3 stood;  // where the changed caster stood, on the map
    int drawnOver;  // index of the look drawn over the map from then on, or −1
};

class ShadowCastersRelease : public ShadowCastersTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ShadowCastersRelease, AKeptCasterThatChangesIsClearedWhereItStoodAndNoMore) {
    const ReleaseCase& c = GetParam();
    ASSERT_TRUE(Settle());
    c.change(*this);
    const auto patches = Update();
    ASSERT_FALSE(patches.empty());
    const glm::ivec2 stood = Texel(c.stood);
    bool cleared = false, drawn = c.drawnOver < 0;
    for (const ShadowPatch& patch : patches) {
        EXPECT_FALSE(WholeMap(patch.area));
        cleared |= Holds(patch.area, stood.x, stood.y);
        if (c.drawnOver < 0) continue;
        drawn |= Lists(patch.moving, looks[c.drawnOver]);
        EXPECT_FALSE(Lists(patch.still, looks[c.drawnOver]));
    }
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowCastersRelease,
    ::testing::Values(
        ReleaseCase{"Moved", [](ShadowCastersTest& t) { t.items[1].model[3].x += 0.01f; }, {0, 0, 0}, 1},
        ReleaseCase{"Removed", [](ShadowCastersTest& t) { t.items.pop_back(); }, {3, 3, 0}, -1},
        ReleaseCase{"StopsCasting", [](ShadowCastersTest& t) { t.items[0].castsShadow = false; }, {-6, 0, 0}, -1},
        ReleaseCase{"TurnsTwoSided", [](ShadowCastersTest& t) { t.looks[1].doubleSided = true; }, {0, 0, 0}, 1},
        ReleaseCase{"MeshRebuilt", [](ShadowCastersTest& t) { t.box.SetClosed(true); }, {6, 0, 0}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShadowCastersTest, AWholeMapLargerThanATileIsDrawnTileByTileEachWithOnlyTheCastersReachingIn) {
    mapSize = 1200;  // 60 texels a metre: the three boxes fall in the first two columns of tiles
    const auto patches = Update();
    ASSERT_EQ(patches.size(), 9u);
    for (int y = 0; y < mapSize; y += 7) {
        for (int x = 0; x < mapSize; x += 7) {
            ASSERT_TRUE(std::any_of(patches.begin(), patches.end(), [&](const ShadowPatch& p) { return Holds(p.area, x, y); }))
                << "texel " << x << ", " << y << " is drawn in no tile";
        }
    }
    for (const ShadowPatch& patch : patches) {
        EXPECT_LE(patch.area.x1 - patch.area.x0, kShadowTile + 1);
        EXPECT_LE(patch.area.y1 - patch.area.y0, kShadowTile + 1);
        EXPECT_TRUE(Lists(patch.still, looks[3])) << "the floor reaches into every tile";
    }
    for (int i = 0; i < 3; ++i) {
        const glm::ivec2 at = Texel(Vec3(-6.0f + 6.0f * static_cast<float>(i), 0, 0)) * (mapSize / kMapSize);
        for (const ShadowPatch& patch : patches) {
            EXPECT_EQ(Lists(patch.still, looks[i]), Holds(patch.area, at.x, at.y)) << "box " << i;
        }
    }
}

struct StaleCase {
    const char* name;
    std::function<void(ShadowCastersTest&)> change;
};

class ShadowCastersStale : public ShadowCastersTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(ShadowCastersStale, TheWholeMapIsDrawnAgain) {
    ASSERT_TRUE(Settle());
    GetParam().change(*this);
    EXPECT_TRUE(WholeMap(OnlyPatch().area));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowCastersStale,
    ::testing::Values(StaleCase{"SunsBoxMovedPartOfATexel", [](ShadowCastersTest& t) { t.sun[3].x += 0.001f; }},
                      StaleCase{"SunTurned", [](ShadowCastersTest& t) { t.sun = glm::rotate(t.sun, 0.01f, Vec3(0, 1, 0)); }},
                      StaleCase{"MapResized", [](ShadowCastersTest& t) { t.mapSize = 400; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
