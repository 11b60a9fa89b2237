// The sun's shadow map is kept from frame to frame: a caster that moves, rests or jumps away must
// leave no shadow where it no longer stands, and a still caster drawn again beside it keeps its own.
#include <gtest/gtest.h>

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

// The sun stands 60° high facing the camera: a 1 m box's shadow reaches 0.58 m beyond its +z side.
constexpr float kShadowReach = 0.58f;  // m
constexpr float kShadeDrop = 0.2f;     // luminance lost where the sun is hidden

class ShadowFollowsCasters : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& scene = engine.scene();
        shadow_scene::AddFloor(scene, 40);
        for (GameObject** box : {&pillar, &mover}) {
            *box = &scene.CreateObject("Box");
            (*box)->AddComponent<MeshRenderer>(PrimitiveType::Box, Color32(150, 110, 70));
        }
        // On the mover's way, so the patches drawn again for the mover cover it.
        pillar->transform().SetPosition({1.6f, 0.5f, 0});
        Place({0.6f, 0.5f, 0});
        shadow_scene::AddSun(scene, {60, 0, 0}).color = kWhite;
        camera = &shadow_scene::AddMainCamera(scene, {1, 9, 5}, {70, 180, 0});

        GameLoopOptions unpaced;
        unpaced.window.vsync = unpaced.paceFrames = false;
        std::string error;
        loop = GameLoop::Open(engine, unpaced, error);
        ASSERT_TRUE(loop) << error;
        Frames(30);  // long enough for every caster to settle into the kept map
    }

    void Place(const Vec3& position) { mover->transform().SetPosition(position); }
    void Frames(int count) {
        std::string error;
        for (int frame = 0; frame < count; ++frame) ASSERT_TRUE(loop->Step(error)) << error;
    }
    // Mean luminance of the ground a little beyond the +z side of a 1 m box standing at `boxCentre`.
    float GroundBehind(const Vec3& boxCentre) {
        const Vec3 ground(boxCentre.x, 0.0f, boxCentre.z + 0.5f + 0.5f * kShadowReach);
        std::string error;
        const auto picture = engine.Service<RenderSystem>().renderer().ReadPixels(error);
        EXPECT_TRUE(picture) << error;
        if (!picture) return 0.0f;
        const Vec3 at = camera->WorldToViewportPoint(ground, engine.Service<RenderSystem>().aspect());
        const int cx = static_cast<int>(at.x * static_cast<float>(picture->width()));
        const int cy = static_cast<int>((1.0f - at.y) * static_cast<float>(picture->height()));
        float sum = 0.0f;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Color c = picture->Pixel(cx + dx, cy + dy);
                sum += (c.r + c.g + c.b) / 3.0f;
            }
        }
        return sum / 25.0f;
    }
    float OpenGround() { return GroundBehind({4.0f, 0.5f, -3.0f}); }

    Engine engine;
    std::unique_ptr<GameLoop> loop;
    GameObject* pillar = nullptr;
    GameObject* mover = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ShadowFollowsCasters, AShadowGoesWhereItsCasterGoesAndLeavesNothingBehind) {
    const Vec3 start{0.6f, 0.5f, 0}, walkedTo{2.6f, 0.5f, 0}, jumpedTo{2.6f, 0.5f, -3.0f};
    const float lit = OpenGround();
    ASSERT_LT(GroundBehind(start), lit - kShadeDrop) << "no shadow to begin with";
    struct Phase {
        const char* name;
        Vec3 at;         // where the mover ends
        int framesAfter; // 1: still moving; many: come to rest in the kept map
    };
    for (const Phase& phase : {Phase{"walking", walkedTo, 1}, Phase{"resting", walkedTo, 30}, Phase{"jumping", jumpedTo, 1}}) {
        const Vec3 from = mover->transform().position();
        for (int step = 1; step <= 20; ++step) {
            Place(glm::mix(from, phase.at, static_cast<float>(step) / 20.0f));
            Frames(1);
        }
        Frames(phase.framesAfter);
        EXPECT_LT(GroundBehind(phase.at), lit - kShadeDrop) << phase.name << ": the shadow did not follow";
        EXPECT_LT(GroundBehind(pillar->transform().position()), lit - kShadeDrop) << phase.name << ": the pillar lost its shadow";
        if (from != phase.at) {
            EXPECT_GT(GroundBehind(from), lit - 0.05f) << phase.name << ": a shadow was left where the caster stood";
        }
    }
}

}  // namespace
}  // namespace engine
