// How the physics layer scales with the size of a level: adding and removing bodies among many
// static colliders must cost in proportion to the bodies alone, and a step in which nothing moves
// must cost the same however many static colliders the level holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr double kStep = 0.02;  // s

// A level of `count` static boxes on a grid, 2 m apart, with its first step taken.
void BuildStatics(engine::Engine& engine, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.scene().CreateObject("Static");
        object.transform().SetPosition({2.0f * static_cast<float>(i % side), 0.0f, 2.0f * static_cast<float>(i / side)});
        object.AddComponent<engine::BoxCollider>().size = {1.0f, 1.0f, 1.0f};
    }
    engine.Frame(kStep);
}

struct Body {
    engine::SphereCollider* collider;
    engine::Rigidbody* rigidbody;
};

// Balls above the level, out of the world until the benchmark lets them in.
std::vector<Body> MakeBodies(engine::Engine& engine, int count) {
    std::vector<Body> bodies;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.scene().CreateObject("Ball");
        object.transform().SetPosition({static_cast<float>(i % 30) * 2.0f, 50.0f, static_cast<float>(i / 30) * 2.0f});
        Body body{&object.AddComponent<engine::SphereCollider>(), &object.AddComponent<engine::Rigidbody>()};
        body.rigidbody->SetEnabled(false);
        body.collider->SetEnabled(false);
        bodies.push_back(body);
    }
    return bodies;
}

void AddAndRemove(benchmark::State& state) {
    engine::Engine engine;
    BuildStatics(engine, static_cast<int>(state.range(0)));
    const std::vector<Body> bodies = MakeBodies(engine, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (const Body& body : bodies) {
            body.collider->SetEnabled(true);
            body.rigidbody->SetEnabled(true);
        }
        for (const Body& body : bodies) {
            body.rigidbody->SetEnabled(false);
            body.collider->SetEnabled(false);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

// The physics service's share of a frame with one step; the scene's own walk over its components
// is left out.
void IdleStep(benchmark::State& state) {
    engine::Engine engine;
    BuildStatics(engine, static_cast<int>(state.range(0)));
    engine::PhysicsWorld& world = engine.Service<engine::PhysicsWorld>();
    for (auto _ : state) {
        world.BeginFrame();
        world.AfterFixedUpdate();
        world.AfterFixedSteps();
    }
}

BENCHMARK(AddAndRemove)
    ->ArgsProduct({{1000, 2000, 4000, 8000}, {100, 200, 400, 800}})
    ->ArgNames({"statics", "bodies"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleStep)->Arg(1000)->Arg(8000)->ArgName("statics")->Unit(benchmark::kMicrosecond);

}  // namespace
