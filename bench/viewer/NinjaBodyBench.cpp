// The ninjas' real content: reading the hero's clip file, making a body from its template, and
// frames of bodies cross-fading between clips of the hero's set.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/ClipFile.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderRegistration.h"

namespace {

const std::string kContent = KUROKUMO_SOURCE_DIR "/content";
const std::string kHeroClips = kContent + "/clips/hero/hero.json";

void BM_LoadHeroClips(benchmark::State& state) {
    for (auto _ : state) {
        const engine::ClipFileLoad load = engine::ClipFile::Load(kHeroClips);
        if (!load) state.SkipWithError(load.error.c_str());
        benchmark::DoNotOptimize(load.clips.data());
    }
}
BENCHMARK(BM_LoadHeroClips)->Unit(benchmark::kMillisecond);

class NinjaScene {
public:
    NinjaScene() {
        engine::Resources& resources = engine.Service<engine::Resources>();
        resources.SetContentRoot(kContent);
        engine::RegisterRenderComponents(resources.registry());
    }

    // Places `count` hero bodies under objects with clip players; the error, if any.
    std::string Place(int count, const engine::ClipSet& clips) {
        std::string text = R"({ "objects": [ )";
        for (int i = 0; i < count; ++i) {
            text += (i ? ", " : "") + std::string(R"({ "name": "Ninja", "transform": { "position": [)") +
                    std::to_string(i * 2) + R"(, 0, 0] }, "children": [ { "prefab": "NinjaBody" } ] })";
        }
        text += " ] }";
        if (auto error = engine::LoadSceneText(engine.scene(), engine.Service<engine::Resources>(), "bench.json", text)) {
            return *error;
        }
        for (engine::GameObject* root : engine.scene().roots()) {
            auto& player = root->AddComponent<engine::ClipPlayer>();
            player.AddClips(clips);
            players.push_back(&player);
        }
        return "";
    }

    engine::Engine engine;
    std::vector<engine::ClipPlayer*> players;
};

void BM_PlaceNinjaBody(benchmark::State& state) {
    for (auto _ : state) {
        NinjaScene scene;
        if (auto error = scene.Place(1, {}); !error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(scene.engine.scene().roots().data());
    }
}
BENCHMARK(BM_PlaceNinjaBody)->Unit(benchmark::kMicrosecond);

// Every 10 frames each body fades to the next of a run of locomotion and attack clips, so two or
// three states always carry weight, over 17 bones each.
void BM_FrameOfNinjaBodies(benchmark::State& state) {
    const engine::ClipFileLoad load = engine::ClipFile::Load(kHeroClips);
    if (!load) {
        state.SkipWithError(load.error.c_str());
        return;
    }
    NinjaScene scene;
    if (auto error = scene.Place(static_cast<int>(state.range(0)), load.clips); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<std::string> run{"idle", "walk", "jogging", "sword_slash1", "roll", "climb_hang"};
    long frame = 0;
    for (auto _ : state) {
        if (frame % 10 == 0) {
            for (engine::ClipPlayer* player : scene.players) player->CrossFade(run[(frame / 10) % run.size()], 0.3f);
        }
        scene.engine.Frame(1.0 / 60.0);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfNinjaBodies)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
