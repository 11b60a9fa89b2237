// A large thin floor, an open plane lying on it and a wall under a low sun: where nothing stands
// between them and the sun they must be evenly lit (a surface shadowing itself shows as stripes),
// while a tall box and a low slab standing on the floor still cast their shadows from their feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "ShadowScene.h"

namespace engine {
namespace {

constexpr float kSunYaw = 150.0f;       // degrees; the light runs towards −z and a little +x
constexpr float kSurfaceGrey = 0.8f;    // floor and wall colour
constexpr float kEvenTolerance = 0.03f; // luminance spread allowed over an evenly lit patch
const Vec3 kCasterFoot{-2.0f, 0.0f, 2.0f};
const Vec3 kCarpetCentre{-8.0f, 0.02f, -4.0f};  // an open plane 6 m across
const Vec3 kSlabCentre{-4.0f, 0.075f, 3.0f};  // a 0.3 m square slab lying on the floor, 0.15 m high

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct Patch {
    float lowest = 1.0f, highest = 0.0f, mean = 0.0f;
};

class ShadowAcne : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        Scene& scene = engine.scene();
        const Color grey(kSurfaceGrey, kSurfaceGrey, kSurfaceGrey, 1);
        GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.05f, 0});
        floor.transform().SetLocalScale({60, 0.1f, 60});
        floor.AddComponent<MeshRenderer>(PrimitiveType::Box, grey);
        // The plane primitive has no back faces, so it must keep clear of its own shadow by itself.
        GameObject& carpet = scene.CreateObject("Carpet");
        carpet.transform().SetPosition(kCarpetCentre);
        carpet.transform().SetLocalScale({0.6f, 1, 0.6f});
        carpet.AddComponent<MeshRenderer>(PrimitiveType::Plane, grey);
        GameObject& wall = scene.CreateObject("Wall");
        wall.transform().SetPosition({0, 3, -10});
        wall.transform().SetLocalScale({40, 6, 0.02f});  // as thin as a panel: its back is close behind
        wall.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(kSurfaceGrey, kSurfaceGrey, kSurfaceGrey, 1));
        GameObject& caster = scene.CreateObject("Caster");
        caster.transform().SetPosition(kCasterFoot + Vec3(0, 1, 0));
        caster.transform().SetLocalScale({1, 2, 1});
        caster.AddComponent<MeshRenderer>(PrimitiveType::Box, Color32(150, 110, 70));
        GameObject& slab = scene.CreateObject("Slab");
        slab.transform().SetPosition(kSlabCentre);
        slab.transform().SetLocalScale({0.3f, 0.15f, 0.3f});
        slab.AddComponent<MeshRenderer>(PrimitiveType::Box, Color32(150, 110, 70));
        light = &shadow_scene::AddSun(scene, {GetParam(), kSunYaw, 0});
        camera = &shadow_scene::AddMainCamera(scene, {0, 3, 10}, {12, 180, 0});
        light->color = kWhite;

        GameLoopOptions options;
        options.window.vsync = false;
        options.paceFrames = false;
        std::string error;
        loop = GameLoop::Open(engine, options, error);
        ASSERT_TRUE(loop) << error;
        for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(loop->Step(error)) << error;
        auto image = engine.Service<RenderSystem>().renderer().ReadPixels(error);
        ASSERT_TRUE(image) << error;
        picture = std::move(*image);
    }

    // The pixels within `halfSize` pixels of where `world` shows on screen.
    Patch Around(const Vec3& world, int halfSize) {
        const Vec3 at = camera->WorldToViewportPoint(world, engine.Service<RenderSystem>().aspect());
        const int cx = static_cast<int>(at.x * static_cast<float>(picture.width()));
        const int cy = static_cast<int>((1.0f - at.y) * static_cast<float>(picture.height()));
        Patch patch;
        int count = 0;
        for (int y = std::max(cy - halfSize, 0); y <= std::min(cy + halfSize, picture.height() - 1); ++y) {
            for (int x = std::max(cx - halfSize, 0); x <= std::min(cx + halfSize, picture.width() - 1); ++x) {
                const float l = Luminance(picture.Pixel(x, y));
                patch.lowest = std::min(patch.lowest, l);
                patch.highest = std::max(patch.highest, l);
                patch.mean += l;
                ++count;
            }
        }
        patch.mean /= static_cast<float>(std::max(count, 1));
        return patch;
    }

    // The sun's share of a lit surface's brightness, for a surface facing `normal`.
    float SunShare(const Vec3& normal) const {
        return kSurfaceGrey * std::max(glm::dot(normal, -light->transform().forward()), 0.0f);
    }

    Engine engine;
    std::unique_ptr<GameLoop> loop;
    Light* light = nullptr;
    Camera* camera = nullptr;
    Image picture;
};

TEST_P(ShadowAcne, SunlitSurfacesAreEvenAndTheCasterStillCastsItsShadow) {
    ASSERT_FALSE(picture.empty());
    struct Surface {
        const char* name;
        Vec3 point;  // in full sun, far from the caster's shadow
    };
    for (const Surface& surface : {Surface{"floor", {-5, 0, 5}}, Surface{"open plane", kCarpetCentre},
                                   Surface{"wall", {-6, 2.5f, -9.99f}}}) {
        const Patch lit = Around(surface.point, 20);
        EXPECT_LE(lit.highest - lit.lowest, kEvenTolerance) << surface.name << " is striped";
    }
    const Patch litFloor = Around({-5, 0, 5}, 20);
    EXPECT_GT(litFloor.mean, 0.2f) << "the floor is unlit";

    // Just beyond the foot of the caster, away from the sun.
    const Vec3 away = glm::normalize(Vec3(light->transform().forward().x, 0, light->transform().forward().z));
    const Patch shaded = Around(kCasterFoot + away * 1.1f, 3);
    EXPECT_LT(shaded.mean, litFloor.mean - 0.5f * SunShare(kUp)) << "the caster's shadow is gone";
    // A low slab's shadow starts at its foot: 5 cm beside its side that faces the camera and away
    // from the sun (+x), a little towards −z, the ground is in its shadow at every one of these
    // elevations.
    const Patch besideSlab = Around({kSlabCentre.x + 0.2f, 0.0f, kSlabCentre.z - 0.1f}, 1);
    EXPECT_LT(besideSlab.mean, litFloor.mean - 0.5f * SunShare(kUp))
        << "the low slab's shadow came loose " << besideSlab.mean << " vs " << litFloor.mean;
}

INSTANTIATE_TEST_SUITE_P(SunElevations, ShadowAcne, ::testing::Values(5.0f, 15.0f, 30.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "Degrees"; });

}  // namespace
}  // namespace engine
