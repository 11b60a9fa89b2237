// One rendered frame at 60 fps with 1, 10 and 50 enemy ninjas chasing the hero over a level
// floor: their character controllers in the physics world, their decisions (spacing scan, chase,
// turning) and their clips. The hero circles far and fast enough that they never catch him, so
// every ninja chases in every frame; the time per ninja is the cost of one more chaser.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/ContentSetup.h"
#include "enemies/NinjaAI.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr float kHeroCircle = 30.0f;    // m, radius of the hero's run
constexpr float kHeroSpeed = 0.4f;      // rad/s: 12 m/s, four times a chaser's speed

engine::GameObject& BuildLevel(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {120, 1, 120};
    engine::GameObject& hero = scene.CreateObject("_Ninja");
    hero.SetTag("Player");
    auto& body = hero.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
    capsule.center = {0, 0.9f, 0};
    capsule.height = 1.8f;
    capsule.radius = 0.3f;
    return hero;
}

void PlaceChasers(engine::Engine& engine, int count, benchmark::State& state) {
    const engine::Template* prefab = engine.Service<engine::Resources>().Load("NinjaEnemy");
    if (!prefab) return state.SkipWithError("no NinjaEnemy prefab");
    for (int i = 0; i < count; ++i) {
        // A grid in the middle of the hero's circle, 3 m apart.
        const engine::Vec3 at{static_cast<float>(i % 8) * 3.0f - 10.5f, 0, static_cast<float>(i / 8) * 3.0f - 9.0f};
        engine::GameObject& ninja = engine.scene().Instantiate(*prefab, at, engine::kIdentity);
        ninja.GetComponent<kurokumo::NinjaAI>()->isfollow = true;
    }
}

void BM_ChasingNinjasFrame(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) return state.SkipWithError(error->c_str());
    engine::GameObject& hero = BuildLevel(engine);
    const int count = static_cast<int>(state.range(0));
    PlaceChasers(engine, count, state);
    float angle = 0.0f;
    const auto frame = [&] {
        angle += kHeroSpeed * static_cast<float>(kFrame);
        hero.transform().SetPosition({kHeroCircle * std::cos(angle), 0, kHeroCircle * std::sin(angle)});
        engine.Frame(kFrame);
    };
    for (int i = 0; i < 60; ++i) frame();  // grounded and under way
    for (auto _ : state) frame();
    state.counters["per ninja"] = benchmark::Counter(static_cast<double>(count),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChasingNinjasFrame)->ArgName("ninjas")->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
