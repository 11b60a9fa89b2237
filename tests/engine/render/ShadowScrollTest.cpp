/*
 * Checks that a kept shadow map can follow the camera by shifting rather than being drawn again.
 * Each box matrix goes through ShadowScroll::Follow, which judges it against what earlier calls on
 * the same object left, so a first call must come back whole before a scroll can be expected. The
 * returned frame is then checked for where points are stored, which strips are uncovered and
 * whether all is to be redrawn. Splitting an area at the map's wrap is tested apart, without
 * engine or camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadowFrustum.h"
#include "engine/render/ShadowScroll.h"

namespace engine {
namespace {

constexpr float kAspect = 16.0f / 9.0f;
constexpr int kMapSize = 1024;
const Vec3 kSun = glm::normalize(Vec3(0.4f, -0.6f, 0.7f));

// Where a world point is stored in the map, and its depth there.
Vec3 Stored(const ShadowMapFrame& frame, const Vec3& world) {
    const Vec3 clip = Vec3(frame.viewProjection * Vec4(world, 1.0f));
    // Clip -1 to 1 becomes texel 0 to 1024 of the box, and the origin moves that to its place in
    // the map. glm::mod rounds down, so a negative sum wraps into the map too: -3 becomes 1021.
    const Vec2 texel = (Vec2(clip) * 0.5f + 0.5f) * float(kMapSize) + Vec2(frame.origin);
    return {glm::mod(texel, Vec2(kMapSize)), clip.z};
}

class ShadowScrollTest : public ::testing::Test {
protected:
    Mat4 Fitted() const { return fit.Fit(camera, kAspect, kSun); }

    // Must stay declared before camera, whose initializer creates its object in this engine's
    // scene.
    Engine engine;
    Camera& camera = engine.scene().CreateObject("eye").AddComponent<Camera>();
    ShadowFrustum fit{.distance = 30.0f, .mapSize = kMapSize};
    ShadowScroll scroll;
};

TEST_F(ShadowScrollTest, AWalkingCameraScrollsTheMapWhereWhatIsKeptStaysStoredAndOnlyTheNewStripsAreDrawn) {
    const std::vector<Vec3> marks = {{0, 0, 0}, {5, 1, 8}, {-7, 3, 14}, {10, 0, 20}};
    ASSERT_TRUE(scroll.Follow(Fitted(), kMapSize).whole);
    std::vector<Vec3> before;
    for (const Vec3& mark : marks) before.push_back(Stored(scroll.Follow(Fitted(), kMapSize), mark));
    int steps = 0;
    // 12 m in 2 cm steps, across the sun and along it.
    for (int frame = 0; frame < 600; ++frame) {
        camera.transform().SetPosition(Vec3(0.015f, 0.0f, 0.013f) * float(frame));
        const ShadowMapFrame& map = scroll.Follow(Fitted(), kMapSize);
        ASSERT_FALSE(map.whole) << "frame " << frame;
        if (map.shift != glm::ivec2(0)) ++steps;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Vec3 now = Stored(map, marks[i]);
            EXPECT_NEAR(now.x, before[i].x, 1e-2f);
            EXPECT_NEAR(now.y, before[i].y, 1e-2f);
            EXPECT_NEAR(now.z, before[i].z, 1e-5f);
        }
        // Each strip as wide as the step, along the side it came in from.
        const TexelRect& across = map.uncovered[0];
        const TexelRect& along = map.uncovered[1];
        // The far edges x1 and y1 are exclusive, so their difference is the width. An axis that
        // did not step must leave its strip empty.
        EXPECT_EQ(across.empty() ? 0 : across.x1 - across.x0, std::abs(map.shift.x));
        EXPECT_EQ(along.empty() ? 0 : along.y1 - along.y0, std::abs(map.shift.y));
        if (map.shift.x != 0) {
            // A positive shift moves the kept content up in x, which uncovers columns from 0; a
            // negative one uncovers those ending at kMapSize.
            EXPECT_EQ(map.shift.x > 0 ? across.x0 : across.x1, map.shift.x > 0 ? 0 : kMapSize);
        }
    }
    // If the map never shifted, the strip checks above would pass on empty strips alone.
    EXPECT_GT(steps, 4);
}

struct WholeCase {
    const char* name;
    Mat4 change;  // in the box's clip space
    int mapSize;
    bool whole;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShadowScrollWhole : public ShadowScrollTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(ShadowScrollWhole, OnlyAStepOfWholeTexelsWithinTheKeptDepthScrolls) {
    const WholeCase& c = GetParam();
    const Mat4 base = Fitted();
    ASSERT_TRUE(scroll.Follow(base, kMapSize).whole);
    EXPECT_EQ(scroll.Follow(c.change * base, c.mapSize).whole, c.whole);
}

const float kTexel = 2.0f / float(kMapSize);
Mat4 Moved(float x, float y, float z) { return glm::translate(Mat4(1.0f), Vec3(x, y, z)); }

// Clip space is 2 wide, so a texel is 2/1024 and the step of 32 by -64 texels moves the box by
// 0.0625 and -0.125. A move of 2.0 is also whole, 1024 texels, but leaves no overlap to keep.
INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowScrollWhole,
    ::testing::Values(WholeCase{"Unchanged", Mat4(1.0f), kMapSize, false},
                      WholeCase{"StepOfWholeTexels", Moved(32 * kTexel, -64 * kTexel, 0.1f), kMapSize, false},
                      WholeCase{"MapResized", Mat4(1.0f), 2 * kMapSize, true},
                      WholeCase{"PartOfATexel", Moved(0.5f * kTexel, 0, 0), kMapSize, true},
                      WholeCase{"BeyondTheMap", Moved(2.0f, 0, 0), kMapSize, true},
                      WholeCase{"OutOfTheKeptDepth", Moved(0, 0, 2.5f * ShadowScroll::kDepthSlack), kMapSize, true},
                      WholeCase{"SunTurned", glm::rotate(Mat4(1.0f), 1e-3f, Vec3(0, 1, 0)), kMapSize, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PiecesCase {
    const char* name;
    TexelRect area;
    glm::ivec2 origin;
    int pieces;
};

class ShadowScrollPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ShadowScrollPieces, SplitWhereTheStoredMapWrapsAndCoverTheAreaOnce) {
    const PiecesCase& c = GetParam();
    // One wrap on each axis cuts an area into at most two by two pieces.
    std::array<StoredPiece, 4> pieces;
    const int count = ShadowScroll::Pieces(c.area, c.origin, 100, pieces);
    ASSERT_EQ(count, c.pieces);
    long covered = 0;
    for (int i = 0; i < count; ++i) {
        const StoredPiece& piece = pieces[std::size_t(i)];
        const TexelRect& r = piece.stored;
        EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 100 && r.y1 <= 100 && !r.empty());
        // Back in the box, inside the area.
        EXPECT_TRUE(r.x0 - piece.offset.x >= c.area.x0 && r.x1 - piece.offset.x <= c.area.x1);
        EXPECT_TRUE(r.y0 - piece.offset.y >= c.area.y0 && r.y1 - piece.offset.y <= c.area.y1);
        covered += long(r.x1 - r.x0) * (r.y1 - r.y0);
    }
    // With every piece inside the area, a single texel left out or covered twice changes this sum.
    EXPECT_EQ(covered, long(c.area.x1 - c.area.x0) * (c.area.y1 - c.area.y0));
}

// The origin is added to the area: x 10 to 30 with origin 70 ends exactly at 100 and stays one
// piece, while origin 80 gives 90 to 110, cut into 90 to 100 and 0 to 10.
INSTANTIATE_TEST_SUITE_P(Areas, ShadowScrollPieces,
                         ::testing::Values(PiecesCase{"Unwrapped", {10, 20, 30, 40}, {0, 0}, 1},
                                           PiecesCase{"ShiftedInside", {10, 20, 30, 40}, {50, 40}, 1},
                                           PiecesCase{"EndsAtTheWrap", {10, 20, 30, 40}, {70, 0}, 1},
                                           PiecesCase{"AcrossTheWrap", {10, 20, 30, 40}, {80, 0}, 2},
                                           PiecesCase{"AcrossBothWraps", {0, 0, 100, 100}, {99, 1}, 4},
                                           PiecesCase{"Empty", {10, 10, 10, 30}, {95, 95}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
