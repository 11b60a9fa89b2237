#include <gtest/gtest.h>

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
    bool StillHas(const Material& look) const {
        for (const DrawItem& item : casters.still()) {
            if (item.material == &look) return true;
        }
        return false;
    }
    DrawItem At(const Material& look, const Vec3& position) const {
        return {&box, &look, glm::translate(Mat4(1.0f), position), 0.0f, true};
    }
    // The texel a world point falls on.
    static glm::ivec2 Texel(const Vec3& world) { return glm::ivec2((Vec2(world) * 0.1f * 0.5f + 0.5f) * float(kMapSize)); }
    TexelRect Update() { return casters.Update(items, sun, mapSize); }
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
};

TEST_F(ShadowCastersTest, TheFirstFrameDrawsTheWholeMapAndAStillSceneSoonDrawsNothing) {
    const TexelRect first = Update();
    EXPECT_TRUE(first.x0 == 0 && first.y0 == 0 && first.x1 == kMapSize && first.y1 == kMapSize);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(casters.moving().empty());
    EXPECT_TRUE(casters.still().empty()) << "nothing to draw, yet still casters are listed";
    EXPECT_TRUE(Update().empty());
}

TEST_F(ShadowCastersTest, AMovingCasterIsDrawnOverTheKeptMapWithinWhereItWasAndIs) {
    ASSERT_TRUE(Settle());
    Vec3 position(6, 0, 0);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = position;
        position.y += 0.3f;
        items[2] = At(looks[2], position);
        const TexelRect patch = Update();
        ASSERT_EQ(casters.moving().size(), 1u);
        // The kept map held it where it stood, so its first move draws the map again without it.
        if (frame == 0) {
            EXPECT_EQ(patch.x1 - patch.x0, kMapSize);
            EXPECT_TRUE(StillHas(looks[0]) && StillHas(looks[1]) && StillHas(looks[3]));
            continue;
        }
        EXPECT_EQ(casters.moving()[0].material, &looks[2]);
        EXPECT_TRUE(StillHas(looks[3])) << "the floor under the patch is not drawn again";
        EXPECT_FALSE(StillHas(looks[1])) << "a still caster far from the patch is drawn again";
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
    const TexelRect patch = Update();
    EXPECT_FALSE(patch.empty());
    EXPECT_LT(patch.x1 - patch.x0, kMapSize) << "only its patch needs drawing";
}

TEST_F(ShadowCastersTest, APatchStaysInsideTheMap) {
    items[0] = At(looks[0], Vec3(-9.9f, 9.9f, 0));
    ASSERT_TRUE(Settle());
    items[0] = At(looks[0], Vec3(-10.2f, 10.1f, 0));
    const TexelRect patch = Update();
    EXPECT_FALSE(patch.empty());
    EXPECT_GE(patch.x0, 0);
    EXPECT_GE(patch.y0, 0);
    EXPECT_LE(patch.x1, kMapSize);
    EXPECT_LE(patch.y1, kMapSize);
}

struct StaleCase {
    const char* name;
    std::function<void(ShadowCastersTest&)> change;
};

class ShadowCastersStale : public ShadowCastersTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(ShadowCastersStale, TheWholeMapIsDrawnAgain) {
    ASSERT_TRUE(Settle());
    GetParam().change(*this);
    const TexelRect patch = Update();
    EXPECT_TRUE(patch.x0 == 0 && patch.y0 == 0 && patch.x1 == mapSize && patch.y1 == mapSize);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowCastersStale,
    ::testing::Values(
        StaleCase{"KeptCasterMoved", [](ShadowCastersTest& t) { t.items[1].model[3].x += 0.01f; }},
        StaleCase{"KeptCasterRemoved", [](ShadowCastersTest& t) { t.items.pop_back(); }},
        StaleCase{"KeptCasterStopsCasting", [](ShadowCastersTest& t) { t.items[0].castsShadow = false; }},
        StaleCase{"KeptCasterTurnsTwoSided", [](ShadowCastersTest& t) { t.looks[1].doubleSided = true; }},
        StaleCase{"KeptCastersMeshRebuilt", [](ShadowCastersTest& t) { t.box.SetClosed(true); }},
        StaleCase{"SunMoved", [](ShadowCastersTest& t) { t.sun[3].x += 0.001f; }},
        StaleCase{"MapResized", [](ShadowCastersTest& t) { t.mapSize = 400; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
