// How far the camera stays from the hero: the pull-in before walls and the ease back out, the
// distance clamps, and the scroll-wheel zoom.
#include <vector>

#include "CameraWorld.h"
#include "engine/input/InputNames.h"

namespace kurokumo::test {
namespace {

using engine::KeyCode;
using engine::Vec3;

constexpr float kThirdPersonLift = 2.0f / 1.2f;  // m, the look-at point above the pivot
constexpr float kOrbitLift = 2.0f / 1.5f;        // m
constexpr float kEasePerFrame = 5.0f * 0.02f;    // zoomDampening × frame time

// A wall across the view from the hero's head (2 m up) back to the camera 3 m behind him.
class HeroCameraWall : public CameraWorld {
protected:
    static constexpr float kWallFace = -1.4f;  // m, z of the side that faces the hero

    HeroCameraWall() {
        Build();
        Run();
    }

    engine::GameObject& Wall() { return Box("Wall", {0, 2, kWallFace - 0.1f}, {10, 4, 0.2f}); }

    // Where the line from the view-test origin (0, 2, 0) to the wanted point (0, 2 − 1/3, −3)
    // meets a wall whose near side is at z = face.
    static float HitDistance(float face = kWallFace) {
        const Vec3 origin(0, 2, 0);
        const Vec3 wanted(0, kThirdPersonLift, -3);
        return glm::distance(origin, origin + (wanted - origin) * (face / -3.0f));
    }
};

TEST_F(HeroCameraWall, PullsInAtOnceInFrontOfTheWall) {
    Wall();
    Run();
    const float pulledIn = HitDistance() - 0.1f;
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), pulledIn, kTolerance);
    EXPECT_LT(pulledIn, heroCamera->minDistance);  // a wall wins over the distance clamp
    EXPECT_GT(cam().position().z, kWallFace);
}

TEST_F(HeroCameraWall, EasesBackOutOnceTheWallIsGone) {
    engine::GameObject& wall = Wall();
    Run();
    wall.SetActive(false);
    const float pulledIn = HitDistance() - 0.1f;
    Run();
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), pulledIn + (3.0f - pulledIn) * kEasePerFrame, kTolerance);
    Run();
    const float secondFrame = pulledIn + (3.0f - pulledIn) * (1 - (1 - kEasePerFrame) * (1 - kEasePerFrame));
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), secondFrame, kTolerance);
    Run(150);
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), 3.0f, kTolerance);
}

TEST_F(HeroCameraWall, EasesOutTowardsAWallFartherAway) {
    engine::GameObject& wall = Wall();
    Run();
    const float nearDistance = HitDistance() - 0.1f;
    wall.transform().Translate({0, 0, -0.5f});
    Run();
    const float farDistance = HitDistance(kWallFace - 0.5f) - 0.1f;
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), nearDistance + (farDistance - nearDistance) * kEasePerFrame,
                kTolerance);
}

TEST_F(HeroCameraWall, IgnoresLayersOutsideTheCollisionMask) {
    constexpr int kSeeThroughLayer = 12;
    heroCamera->collisionLayers = engine::kAllLayers & ~engine::LayerBit(kSeeThroughLayer);
    Wall().SetLayer(kSeeThroughLayer);
    Run();
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), 3.0f, kTolerance);
}

TEST_F(HeroCameraWall, NeverSwingsPastTheLookAtPointWhenTheWallIsCloserThanItsOffset) {
    heroCamera->offsetFromWall = HitDistance() + 0.5f;
    Wall();
    Run();
    // Held at the look-at point instead of in front of the hero looking away from him.
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), 0.0f, kTolerance);
}

TEST_F(HeroCameraWall, OrbitPullsInToo) {
    TapAndRun(KeyCode::Alpha2);
    Run(150);
    Wall();
    Run();
    EXPECT_GT(cam().position().z, kWallFace);
    EXPECT_LT(DistanceFrom(kOrbitLift), 2.0f);
}

using HeroCameraZoom = CameraWorld;

class HeroCameraZoomStep : public CameraWorld, public ::testing::WithParamInterface<float> {};

TEST_P(HeroCameraZoomStep, ScalesWithTheDistance) {
    // Scrolling back by 0.05 for one frame: d × (1 + 0.05 × 0.02 × 200).
    const float start = GetParam();
    Build().heroDistance = start;
    TapAndRun(KeyCode::Alpha2);
    input.SetAxis(engine::input_names::kMouseScrollWheel, -0.05f);
    Run();
    input.SetAxis(engine::input_names::kMouseScrollWheel, 0.0f);
    Run(200);
    EXPECT_NEAR(DistanceFrom(kOrbitLift), start * 1.2f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(StartDistances, HeroCameraZoomStep, ::testing::Values(3.0f, 6.0f));

struct ClampCase {
    float scroll;    // per frame, held for many frames
    float settled;   // m
};

TEST_F(HeroCameraZoom, ZoomStopsAtTheDistanceLimits) {
    const std::vector<ClampCase> cases{{0.2f, 2.0f}, {-0.2f, 10.0f}};
    Build();
    TapAndRun(KeyCode::Alpha2);
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.scroll);
        input.SetAxis(engine::input_names::kMouseScrollWheel, c.scroll);
        Run(200);
        EXPECT_NEAR(DistanceFrom(kOrbitLift), c.settled, kTolerance);
    }
}

TEST_F(HeroCameraZoom, AZoomChosenInOrbitStaysInThirdPerson) {
    Build();
    TapAndRun(KeyCode::Alpha2);
    input.SetAxis(engine::input_names::kMouseScrollWheel, -0.05f);
    Run();
    input.SetAxis(engine::input_names::kMouseScrollWheel, 0.0f);
    TapAndRun(KeyCode::Alpha3);
    Run(200);
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), 3.6f, kTolerance);
}

TEST_F(HeroCameraZoom, ThirdPersonAfterFirstPersonSettlesAtTheNearestDistance) {
    Build();
    Run();
    TapAndRun(KeyCode::Alpha1);
    TapAndRun(KeyCode::Alpha3);
    Run(200);
    EXPECT_NEAR(DistanceFrom(kThirdPersonLift), 2.0f, kTolerance);
}

}  // namespace
}  // namespace kurokumo::test
