// The main camera leaves out what it cannot see, but a wall behind it still shades what it sees.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "ShadowScene.h"

namespace engine {
namespace {

float Luminance(const Image& picture, int x, int y) {
    float sum = 0.0f;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const Color c = picture.Pixel(x + dx, y + dy);
            sum += (c.r + c.g + c.b) / 3.0f;
        }
    }
    return sum / 25.0f;
}

TEST(CasterBehindCamera, ShadowsTheFloorInView) {
    Engine engine;
    Scene& scene = engine.scene();
    shadow_scene::AddFloor(scene, 60);
    // A low sun from behind the camera: the wall's shadow reaches about 10 m ahead of it.
    GameObject& wall = shadow_scene::AddBox(scene, "Wall", {0, 3, -3}, {12, 6, 1}, Color32(150, 110, 70));
    shadow_scene::AddSun(scene, {30, 0, 0}).color = kWhite;
    const Camera& camera = shadow_scene::AddMainCamera(scene, {0, 2, 0}, {30, 0, 0});

    const Vec3 shaded(0, 0, 4);  // ground in view, in the wall's shadow
    const Vec3 at = camera.WorldToViewportPoint(shaded, engine.Service<RenderSystem>().aspect());
    ASSERT_GT(at.z, 0.0f);
    ASSERT_LT(camera.WorldToViewportPoint(wall.transform().position(), engine.Service<RenderSystem>().aspect()).z, 0.0f);

    std::unique_ptr<GameLoop> loop;
    Image withWall, withoutWall;
    shadow_scene::DrawFrames(engine, 3, loop, withWall);
    wall.SetActive(false);
    std::string error;
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(loop->Step(error)) << error;
    auto image = engine.Service<RenderSystem>().renderer().ReadPixels(error);
    ASSERT_TRUE(image) << error;
    withoutWall = std::move(*image);

    const int x = static_cast<int>(at.x * static_cast<float>(withWall.width()));
    const int y = static_cast<int>((1.0f - at.y) * static_cast<float>(withWall.height()));
    EXPECT_LT(Luminance(withWall, x, y), Luminance(withoutWall, x, y) - 0.2f);
}

}  // namespace
}  // namespace engine
