// A large open plane and a wall under a low sun: where nothing stands between them and the sun
// they must be evenly lit (a surface shadowing itself shows as stripes), while a box standing on
// the plane still casts its shadow right from its foot.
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

namespace engine {
namespace {

constexpr float kSunYaw = 150.0f;       // degrees; the light runs towards −z and a little +x
constexpr float kSurfaceGrey = 0.8f;    // floor and wall colour
constexpr float kEvenTolerance = 0.03f; // luminance spread allowed over an evenly lit patch
const Vec3 kCasterFoot{-2.0f, 0.0f, 2.0f};

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct Patch {
    float lowest = 1.0f, highest = 0.0f, mean = 0.0f;
};

class ShadowAcne : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        Scene& scene = engine.scene();
        GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetLocalScale({6, 1, 6});  // the plane primitive is 10 m across: no back faces
        floor.AddComponent<MeshRenderer>(PrimitiveType::Plane, Color(kSurfaceGrey, kSurfaceGrey, kSurfaceGrey, 1));
        GameObject& wall = scene.CreateObject("Wall");
        wall.transform().SetPosition({0, 3, -10});
        wall.transform().SetLocalScale({40, 6, 0.1f});
        wall.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(kSurfaceGrey, kSurfaceGrey, kSurfaceGrey, 1));
        GameObject& caster = scene.CreateObject("Caster");
        caster.transform().SetPosition(kCasterFoot + Vec3(0, 1, 0));
        caster.transform().SetLocalScale({1, 2, 1});
        caster.AddComponent<MeshRenderer>(PrimitiveType::Box, Color32(150, 110, 70));
        GameObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({GetParam(), kSunYaw, 0});
        light = &sun.AddComponent<Light>();
        GameObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 3, 10});
        eye.transform().SetEulerAngles({12, 180, 0});
        camera = &eye.AddComponent<Camera>();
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
    for (const Surface& surface : {Surface{"floor", {-5, 0, 5}}, Surface{"floor far off", {-8, 0, -4}},
                                   Surface{"wall", {-6, 2.5f, -9.95f}}}) {
        const Patch lit = Around(surface.point, 20);
        EXPECT_LE(lit.highest - lit.lowest, kEvenTolerance) << surface.name << " is striped";
    }
    const Patch litFloor = Around({-5, 0, 5}, 20);
    EXPECT_GT(litFloor.mean, 0.2f) << "the floor is unlit";

    // Just beyond the foot of the caster, away from the sun.
    const Vec3 away = glm::normalize(Vec3(light->transform().forward().x, 0, light->transform().forward().z));
    const Patch shaded = Around(kCasterFoot + away * 1.1f, 3);
    EXPECT_LT(shaded.mean, litFloor.mean - 0.5f * SunShare(kUp)) << "the caster's shadow is gone";
}

INSTANTIATE_TEST_SUITE_P(SunElevations, ShadowAcne, ::testing::Values(5.0f, 15.0f, 30.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "Degrees"; });

}  // namespace
}  // namespace engine
