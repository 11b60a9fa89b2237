/*
 * Checks the matrix that ShadowFrustum::Fit builds for the sun's shadow map from a camera, an
 * aspect ratio and a light direction. The fixture projects world points through that matrix into
 * clip space or texels, and works out the corners of the shadowed view slice on its own for
 * comparison. One group of tests asks that the map covers enough, the others that it stays steady
 * while the camera moves. The helpers read the fixture's camera and fit, so both must be set up
 * before a helper is called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadowFrustum.h"

namespace engine {
namespace {

constexpr float kAspect = 16.0f / 9.0f;

class ShadowFrustumTest : public ::testing::Test {
protected:
    Vec3 ToShadowClip(const Mat4& sun, const Vec3& world) const {
        const Vec4 clip = sun * Vec4(world, 1.0f);
        return Vec3(clip) / clip.w;
    }
    // Where a world point falls on the map, in texels.
    Vec2 Texel(const Mat4& sun, const Vec3& world) const {
        // Maps clip -1 to 1 onto 0 to mapSize: with 1024 texels, clip 0 lands on 512 and 0.5 on
        // 768. The result keeps its fraction, which the whole-texel checks depend on.
        return (Vec2(ToShadowClip(sun, world)) * 0.5f + 0.5f) * static_cast<float>(fit.mapSize);
    }
    // The corners of the view slice that shadows cover.
    std::vector<Vec3> SliceCorners() const {
        const Transform& t = camera.transform();
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        std::vector<Vec3> corners;
        // The slice ends at the shadow distance, not at the camera's far plane.
        for (float depth : {camera.nearClipPlane, fit.distance}) {
            for (float x : {-1.0f, 1.0f}) {
                for (float y : {-1.0f, 1.0f}) {
                    // Forward has a weight of 1, so depth is measured along the view axis and not
                    // along the slanted edge. With a 60 degree field of view, depth 30 gives a
                    // half height of about 17.3 and a half width of about 30.8.
                    corners.push_back(t.position() + depth * (t.forward() + t.right() * (x * halfHeight * kAspect) +
                                                              t.up() * (y * halfHeight)));
                }
            }
        }
        return corners;
    }

    Engine engine;
    Camera& camera = engine.scene().CreateObject("eye").AddComponent<Camera>();
    ShadowFrustum fit{.distance = 30.0f, .mapSize = 1024};
};

struct ViewCase {
    const char* name;
    Vec3 position;
    Vec3 euler;  // degrees
    // The direction the light travels, away from the sun; it need not have unit length.
    Vec3 sun;
};

class ShadowFrustumCoverage : public ShadowFrustumTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ShadowFrustumCoverage, HoldsTheWholeViewSliceAndWhatStandsBetweenItAndTheSun) {
    const ViewCase& view = GetParam();
    camera.transform().SetPosition(view.position);
    camera.transform().SetEulerAngles(view.euler);
    const Mat4 sun = fit.Fit(camera, kAspect, view.sun);
    const Vec3 towardsSun = -glm::normalize(view.sun);
    for (const Vec3& corner : SliceCorners()) {
        // The box is convex, so holding the corners holds the whole slice. The second point lies
        // 60 m towards the sun, where a caster outside the slice can still throw a shadow into it.
        for (const Vec3& point : {corner, corner + towardsSun * 60.0f}) {
            const Vec3 clip = ToShadowClip(sun, point);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LE(std::abs(clip[axis]), 1.0f) << "axis " << axis << " of " << point.x << ", " << point.y << ", " << point.z;
            }
        }
    }
    // Nearer the sun is nearer in the map, so the depth test keeps the caster.
    EXPECT_LT(ToShadowClip(sun, view.position + towardsSun).z, ToShadowClip(sun, view.position).z);
}

// The overhead sun runs parallel to the world's up axis, where a light basis built from that axis
// would collapse.
INSTANTIATE_TEST_SUITE_P(Views, ShadowFrustumCoverage,
                         ::testing::Values(ViewCase{"LevelSlantedSun", {0, 2, -5}, {10, 0, 0}, {0.3f, -0.8f, 0.5f}},
                                           ViewCase{"TurnedAwayLowSun", {12, 1, 40}, {-5, 135, 0}, {-1.0f, -0.2f, 0.1f}},
                                           ViewCase{"LookingDownSunOverhead", {-3, 20, 4}, {89, 0, 0}, {0, -1, 0}},
                                           ViewCase{"LookingUpSunFromBelowTheHorizon", {0, 1, 0}, {-60, 30, 0}, {0.2f, 0.9f, 0.3f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShadowFrustumTest, MovingOrTurningTheCameraShiftsTheMapByWholeTexelsOnly) {
    const Vec3 sunDirection = glm::normalize(Vec3(0.4f, -0.7f, 0.6f));
    // Fixed in the world, so a change in its texel is the movement of the map itself.
    const Vec3 fixedPoint{1.3f, 0.0f, 6.7f};
    camera.transform().SetPosition({0, 2, -5});
    const Mat4 first = fit.Fit(camera, kAspect, sunDirection);
    const Vec2 firstTexel = Texel(first, fixedPoint);
    // Texels covered by one metre along world x; it must stay the same, or the map has changed
    // scale.
    const float firstStep = Texel(first, fixedPoint + Vec3(1, 0, 0)).x - firstTexel.x;
    const std::pair<Vec3, Vec3> moves[] = {{{0.013f, 2.0f, -5.0f}, {0, 0, 0}},
                                           {{0.37f, 2.21f, -4.1f}, {0, 0, 0}},
                                           {{0.0f, 2.0f, -5.0f}, {15, 70, 0}},
                                           {{-2.2f, 1.7f, -3.3f}, {-20, -140, 5}}};
    for (const auto& [position, euler] : moves) {
        camera.transform().SetPosition(position);
        camera.transform().SetEulerAngles(euler);
        const Mat4 moved = fit.Fit(camera, kAspect, sunDirection);
        // Whole shifts keep texel centres on the same world points, so still shadow edges do not
        // shimmer as the camera moves.
        const Vec2 shift = Texel(moved, fixedPoint) - firstTexel;
        EXPECT_NEAR(shift.x, std::round(shift.x), 2e-3f) << position.x;
        EXPECT_NEAR(shift.y, std::round(shift.y), 2e-3f) << position.x;
        EXPECT_NEAR(Texel(moved, fixedPoint + Vec3(1, 0, 0)).x - Texel(moved, fixedPoint).x, firstStep, 1e-3f)
            << "the box changed size";
    }
}

TEST_F(ShadowFrustumTest, AWalkingCameraMovesTheMapInWholeStepsAndRarely) {
    const Vec3 sunDirection = glm::normalize(Vec3(0.4f, -0.7f, 0.6f));
    const Vec3 fixedPoint{1.3f, 0.0f, 6.7f};
    const int stepTexels = fit.mapSize / ShadowFrustum::kStepsAcross;
    constexpr float kWalk = 3.0f;   // m
    constexpr int kMoves = 300;
    camera.transform().SetPosition({0, 2, -5});
    const float step = static_cast<float>(stepTexels) * fit.TexelSize(camera, kAspect);
    Mat4 last = fit.Fit(camera, kAspect, sunDirection);
    int changes = 0;
    for (int move = 1; move <= kMoves; ++move) {
        camera.transform().SetPosition({kWalk * static_cast<float>(move) / kMoves, 2, -5});
        const Mat4 now = fit.Fit(camera, kAspect, sunDirection);
        // An exact comparison: between steps Fit must return the identical matrix, since even a
        // rounding difference would count as a change.
        if (now == last) continue;
        ++changes;
        // Measured in steps, not texels. A step along the sun's depth axis changes the matrix but
        // leaves this at 0, which passes as a whole number too.
        const Vec2 shift = (Texel(now, fixedPoint) - Texel(last, fixedPoint)) / static_cast<float>(stepTexels);
        EXPECT_NEAR(shift.x, std::round(shift.x), 1e-3f) << "move " << move;
        EXPECT_NEAR(shift.y, std::round(shift.y), 1e-3f) << "move " << move;
        last = now;
    }
    // Each of the sun's three axes crosses a step boundary at most once per step walked, and once more.
    EXPECT_GT(changes, 0);
    // If a step were 2 m, the 3 m walk would allow 3 * (1 + 1) = 6 changes over its 300 moves.
    EXPECT_LE(changes, 3 * (static_cast<int>(kWalk / step) + 1));
}

}  // namespace
}  // namespace engine
