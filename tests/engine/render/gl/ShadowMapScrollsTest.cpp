// As the camera walks, the sun's box steps along and the kept shadow map scrolls with it, drawing
// only the strips newly come into the box: what it shows must be what a map drawn whole there shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShadowFrustum.h"
#include "engine/render/ShadowScroll.h"
#include "ShadowScene.h"

namespace engine {
namespace {

// Farther than half the sun's box, so all in view near the end was drawn in strips on the way;
// mostly across the sun, so the depth kept still holds.
constexpr int kWalkFrames = 120;
const Vec3 kStart(-30, 5, 10);
const Vec3 kStride(0.48f, 0, -0.16f);  // m a frame

Camera& BuildField(Scene& scene) {
    shadow_scene::AddFloor(scene, 200);
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 20; ++column) {
            const float height = 0.5f + static_cast<float>((row * 5 + column * 3) % 4);
            shadow_scene::AddBox(scene, "Box", {column * 5.0f - 40.0f, height * 0.5f, row * 5.0f - 30.0f}, {1, height, 1},
                                 Color32(150, 110, 70));
        }
    }
    shadow_scene::AddSun(scene, {40, 30, 0}).color = kWhite;
    return shadow_scene::AddMainCamera(scene, kStart, {25, 20, 0});
}

// Moves the camera one stride every frame.
class Walker : public Component {
public:
    void Update() override { transform().SetPosition(transform().position() + kStride); }
};

TEST(ShadowMapScrolls, AMapScrolledAlongAWalkShowsWhatOneDrawnWholeThereShows) {
    Image walked, fresh;
    std::unique_ptr<GameLoop> loop;
    Vec3 end;
    {
        Engine engine;
        Camera& camera = BuildField(engine.scene());
        camera.gameObject().AddComponent<Walker>();
        shadow_scene::DrawFrames(engine, kWalkFrames, loop, walked);
        end = camera.transform().position();
        // The walk scrolls the map across several steps and never needs it whole.
        const RenderSettings& settings = engine.Service<RenderSystem>().settings();
        const ShadowFrustum fit{.distance = settings.shadowDistance, .mapSize = settings.shadowMapSize};
        const Vec3 sun = engine.scene().Find("Sun")->transform().forward();
        ShadowScroll scroll;
        int steps = 0;
        for (int frame = 0; frame <= kWalkFrames; ++frame) {
            camera.transform().SetPosition(kStart + kStride * static_cast<float>(frame));
            const ShadowMapFrame& map = scroll.Follow(fit.Fit(camera, engine.Service<RenderSystem>().aspect(), sun),
                                                      settings.shadowMapSize);
            EXPECT_EQ(map.whole, frame == 0) << "frame " << frame;
            steps += map.shift != glm::ivec2(0);
        }
        EXPECT_GE(steps, 3);
        loop.reset();
    }
    {
        Engine engine;
        BuildField(engine.scene()).transform().SetPosition(end);
        shadow_scene::DrawFrames(engine, 2, loop, fresh);
        loop.reset();
    }
    ASSERT_EQ(walked.width(), fresh.width());
    ASSERT_EQ(walked.height(), fresh.height());
    // The kept depth is stored from another offset and rounds differently, which shows only where
    // a box meets the ground; a strip drawn wrong or in the wrong place would shade thousands.
    int apart = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            const Color a = walked.Pixel(x, y), b = fresh.Pixel(x, y);
            const float most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            apart += most > 8.0f / 255.0f;
        }
    }
    EXPECT_LT(apart, fresh.width() * fresh.height() / 5000);
}

}  // namespace
}  // namespace engine
