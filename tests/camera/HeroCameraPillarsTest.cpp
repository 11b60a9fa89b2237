// The hero runs past a row of pillars that stand between him and the third-person camera: tall
// ones that the view test's line meets, and short ones that pass below it but hide his body. In
// every frame at least half of him stays in sight of the camera, and the camera does not shake.
#include <vector>

#include "CameraWorld.h"
#include "engine/physics/Physics.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

constexpr float kRunSpeed = 5.0f;     // m/s, along +x, facing +z (the camera stays behind him)
constexpr float kRunFrom = -9.0f;     // m
constexpr float kRunTo = 9.0f;        // m
constexpr float kPillarZ = -1.3f;     // m, between the hero (z = 0) and the camera (z ≈ −3)
constexpr float kShake = 0.005f;      // m, smaller steps do not count as a change of direction

class HeroCameraPillars : public CameraWorld {
protected:
    HeroCameraPillars() {
        const float heights[] = {4.0f, 1.5f};
        for (int i = 0; i < 5; ++i) {
            const float height = heights[i % 2];
            Box("Pillar", {-6.0f + 3.0f * static_cast<float>(i), height / 2, kPillarZ}, {0.5f, height, 0.5f});
        }
        hero->GetComponent<engine::Rigidbody>()->isKinematic = true;
        Build();
    }

    // Points over the hero's front as the camera sees him: a column and two sides, feet to head.
    std::vector<Vec3> Body() const {
        std::vector<Vec3> points;
        for (float height = 0.2f; height < 1.7f; height += 0.2f) points.push_back(HeroPosition() + Vec3(0, height, 0));
        for (float height : {0.5f, 1.0f, 1.4f}) {
            for (float side : {-0.2f, 0.2f}) points.push_back(HeroPosition() + Vec3(side, height, 0));
        }
        return points;
    }

    // Share of the body points that a ray from the camera reaches (cast from the point outwards,
    // so the hero's own capsule, which holds the point, is not met).
    float VisibleShare() {
        const std::vector<Vec3> points = Body();
        int visible = 0;
        for (const Vec3& point : points) {
            engine::RaycastHit hit;
            visible += engine::Physics::Linecast(engine, point, cam().position(), hit, engine::kAllLayers) ? 0 : 1;
        }
        return static_cast<float>(visible) / static_cast<float>(points.size());
    }
};

TEST_F(HeroCameraPillars, TheHeroStaysAtLeastHalfVisibleInEveryFrameWithoutShaking) {
    hero->transform().SetPosition({kRunFrom, 0, 0});
    Run(100);  // settled at the wanted distance
    std::vector<float> distances;
    float lowestShare = 1.0f;
    int pulledIn = 0;
    for (float x = kRunFrom; x <= kRunTo; x += kRunSpeed * static_cast<float>(kFrame)) {
        hero->transform().SetPosition({x, 0, 0});
        Run();
        const float share = VisibleShare();
        EXPECT_GE(share, 0.5f) << "hero at x = " << x;
        lowestShare = std::min(lowestShare, share);
        distances.push_back(DistanceFrom(2.0f / 1.2f));
        pulledIn += distances.back() < 2.9f ? 1 : 0;
    }
    EXPECT_GT(pulledIn, 0) << "no pillar ever stood in the way";
    // Each pillar may pull the camera in and let it ease back out: two turns, no more.
    int turns = 0;
    float lastStep = 0.0f;
    for (std::size_t i = 1; i < distances.size(); ++i) {
        const float step = distances[i] - distances[i - 1];
        if (std::abs(step) < kShake) continue;
        if (lastStep != 0.0f && (step > 0) != (lastStep > 0)) ++turns;
        lastStep = step;
    }
    EXPECT_LE(turns, 2 * 5) << "the camera shakes; lowest share seen " << lowestShare;
}

TEST_F(CameraWorld, WhatTheHeroCarriesNeverPullsTheCameraIn) {
    // A scabbard on his back, between him and the camera, on a layer the camera tests.
    engine::GameObject& scabbard = engine.scene().CreateObject("Scabbard", &hero->transform());
    scabbard.transform().SetLocalPosition({0, 1.0f, -0.35f});
    scabbard.AddComponent<engine::BoxCollider>().size = {0.6f, 1.2f, 0.1f};
    hero->GetComponent<engine::Rigidbody>()->isKinematic = true;
    Build();
    Run(100);
    EXPECT_NEAR(DistanceFrom(2.0f / 1.2f), 3.0f, kTolerance);
}

}  // namespace
}  // namespace kurokumo::test
