// Drawing a steady scene allocates nothing: gathering the frame and every pass of the OpenGL
// backend reuse what they allocated in the first frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "ShadowScene.h"

// Counts the allocations made while `counting` is on. The sanitizer build brings its own
// allocator, so there nothing is replaced and the test is skipped.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
// GCC cannot see that this new and delete belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace engine {
namespace {

TEST(RenderAllocation, ASteadySceneIsDrawnWithoutAllocating) {
    if (!kCountsAllocations) GTEST_SKIP() << "the sanitizer's allocator cannot be counted";
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetLocalScale({40, 1, 40});
    ground.AddComponent<MeshRenderer>(PrimitiveType::Box, Color32(90, 120, 80));
    for (int i = 0; i < 30; ++i) {
        GameObject& box = scene.CreateObject("Box");
        box.transform().SetPosition({static_cast<float>(i % 6) * 2.0f - 5.0f, 1.0f, static_cast<float>(i / 6) * 2.0f});
        box.AddComponent<MeshRenderer>(i % 3 == 0 ? PrimitiveType::Sphere : PrimitiveType::Box,
                                       Color(0.5f, 0.4f, static_cast<float>(i) / 30.0f, i % 5 == 0 ? 0.5f : 1.0f));
    }
    ParticleEmitter dust = ParticleEmitter::ForLook(ParticleLook::Dust);
    dust.loop = true;
    scene.CreateObject("Dust").AddComponent<ParticleEffect>(dust);
    shadow_scene::AddSun(scene, {40, 30, 0});
    shadow_scene::AddMainCamera(scene, {0, 4, -8}, {15, 0, 0});

    GameLoopOptions options;
    options.window.vsync = false;
    options.paceFrames = false;
    std::string error;
    auto loop = GameLoop::Open(engine, options, error);
    ASSERT_TRUE(loop) << error;
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(loop->Step(error)) << error;

    RenderSystem& render = engine.Service<RenderSystem>();
    for (bool shadows : {true, false}) {
        render.settings().shadows = shadows;
        render.EndFrame();  // a changed setting may size things once
        counting = true;
        for (int frame = 0; frame < 10; ++frame) render.EndFrame();
        counting = false;
        EXPECT_EQ(allocations.exchange(0), 0) << (shadows ? "with" : "without") << " shadows";
    }
}

}  // namespace
}  // namespace engine
