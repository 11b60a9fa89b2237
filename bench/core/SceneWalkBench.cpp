// What a frame's walks over a dressed scene cost: finding the few live components of one type
// among many switched-off ones, and reading the world matrices of a still hierarchy.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

class Prop : public engine::Component {};
class Lamp : public engine::Component {};

// Scenery packs: most props sit under switched-off pack roots; a few lamps are live.
void BM_FindLiveOfTypeAmongSwitchedOff(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    const auto props = static_cast<int>(state.range(0));
    for (int pack = 0; pack < 10; ++pack) {
        engine::GameObject& root = scene.CreateObject("pack");
        for (int i = 0; i < props / 10; ++i) scene.CreateObject("prop", &root.transform()).AddComponent<Prop>();
        root.SetActive(pack == 0);
    }
    for (int i = 0; i < 8; ++i) scene.CreateObject("lamp").AddComponent<Lamp>();
    for (auto _ : state) {
        int found = 0;
        scene.ForEachObjectOfType<Lamp>([&](Lamp*) { ++found; });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindLiveOfTypeAmongSwitchedOff)->Arg(1000);

// Renderers three levels deep under one root, as in a dressed set piece.
void BM_WorldMatricesOfAStillHierarchy(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    engine::Transform& root = scene.CreateObject("root").transform();
    std::vector<engine::Transform*> leaves;
    for (int group = 0; group < state.range(0) / 10; ++group) {
        engine::Transform& mid = scene.CreateObject("group", &root).transform();
        mid.SetLocalPosition({static_cast<float>(group), 0, 0});
        for (int i = 0; i < 10; ++i) {
            engine::Transform& leaf = scene.CreateObject("leaf", &mid).transform();
            leaf.SetLocalEulerAngles({0, 36.0f * static_cast<float>(i), 0});
            leaves.push_back(&leaf);
        }
    }
    for (auto _ : state) {
        for (const engine::Transform* leaf : leaves) benchmark::DoNotOptimize(leaf->localToWorldMatrix());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}
BENCHMARK(BM_WorldMatricesOfAStillHierarchy)->Arg(500);

}  // namespace
