/*
 * Checks how a camera maps world points to the viewport and which camera of a scene counts as the
 * main one. Each test builds its own engine and adds cameras to objects in its scene, so no state
 * passes between tests. The projection cases turn the camera's object first and then compare the
 * viewport position, where 0.5, 0.5 is the centre and z tells front from behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct ViewCase {
    const char* what;
    Vec3 cameraEuler;  // degrees
    Vec3 point;
    // For a point at x 1.026 and depth 2, the right edge lies at 2 × 1.026 = 2.052. The point is
    // halfway from centre to edge, which gives 0.5 + 0.5 / 2 = 0.75.
    float x, y;  // expected viewport position
};

class CameraView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraView, ProjectsWorldPointsWithRightOnTheRight) {
    Engine engine;
    GameObject& object = engine.scene().CreateObject("eye");
    object.transform().SetEulerAngles(GetParam().cameraEuler);
    Camera& camera = object.AddComponent<Camera>();
    const Vec3 viewport = camera.WorldToViewportPoint(GetParam().point, 16.0f / 9.0f);
    EXPECT_NEAR(viewport.x, GetParam().x, 0.02f) << GetParam().what;
    EXPECT_NEAR(viewport.y, GetParam().y, 0.02f) << GetParam().what;
    EXPECT_GT(viewport.z, 0.0f) << GetParam().what;
}

// 60° vertical field at 16:9: tan(30°) = 0.577 at the top edge, 1.026 at the right edge.
INSTANTIATE_TEST_SUITE_P(Points, CameraView,
                         ::testing::Values(ViewCase{"straight ahead", {0, 0, 0}, {0, 0, 5}, 0.5f, 0.5f},
                                           ViewCase{"to the right", {0, 0, 0}, {1.026f, 0, 2}, 0.75f, 0.5f},
                                           ViewCase{"above", {0, 0, 0}, {0, 0.577f, 2}, 0.5f, 0.75f},
                                           ViewCase{"turned right, ahead", {0, 90, 0}, {5, 0, 0}, 0.5f, 0.5f},
                                           ViewCase{"turned right, its right is -z", {0, 90, 0}, {2, 0, -1.026f}, 0.75f, 0.5f},
                                           ViewCase{"looking down, below is ahead", {90, 0, 0}, {0, -5, 0}, 0.5f, 0.5f}));

TEST(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Engine engine;
    Camera& camera = engine.scene().CreateObject("eye").AddComponent<Camera>();
    // An unturned camera looks along +z, so a point at z −3 lies behind it.
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -3}, 1.0f).z, 0.0f);
}

TEST(CameraTest, WiderFieldOfViewDrawsThePointNearerTheCentre) {
    Engine engine;
    Camera& camera = engine.scene().CreateObject("eye").AddComponent<Camera>();
    camera.fieldOfView = 70.0f;
    // With a square view the half width at depth 5 is 5 × tan(35°) = 3.50, so x is about 0.643. At
    // 80° it is 4.20 and x is about 0.619.
    const float at70 = camera.WorldToViewportPoint({1, 0, 5}, 1.0f).x;
    camera.fieldOfView = 80.0f;
    const float at80 = camera.WorldToViewportPoint({1, 0, 5}, 1.0f).x;
    EXPECT_GT(at70, at80);
    EXPECT_GT(at80, 0.5f);
}

TEST(CameraTest, MainPrefersTheTaggedCameraThenTheDeepestEnabledOne) {
    Engine engine;
    Scene& scene = engine.scene();
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& shallow = scene.CreateObject("a").AddComponent<Camera>();
    Camera& deep = scene.CreateObject("b").AddComponent<Camera>();
    deep.depth = 2.0f;
    EXPECT_EQ(Camera::Main(scene), &deep);
    // A disabled camera is passed over, although its depth is still the greatest.
    deep.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &shallow);
    GameObject& tagged = scene.CreateObject("c");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    // Enabled again so that the tagged camera has to win against a deeper one, not merely against
    // the shallow one.
    deep.SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene), &main);
}

}  // namespace
}  // namespace engine
