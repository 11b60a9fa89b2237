// Clip sampling and blending on a 20-bone rig: one clip's tracks sampled alone, and whole frames of
// players whose cross-fades keep two or three states weighted at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kBones = 20;
constexpr int kKeys = 30;        // per track, as a one-second motion at 30 frames a second would have
constexpr float kLength = 1.0f;  // s

std::string BoneName(int index) {
    return "bone" + std::to_string(index);
}

std::shared_ptr<const engine::Clip> MakeClip(const std::string& name, float swing) {
    std::vector<engine::BoneTrack> tracks;
    for (int bone = 0; bone < kBones; ++bone) {
        std::vector<engine::RotationKey> rotations;
        std::vector<engine::PositionKey> positions;
        for (int key = 0; key < kKeys; ++key) {
            const float time = kLength * static_cast<float>(key) / (kKeys - 1);
            const float angle = swing * std::sin(6.2832f * time + static_cast<float>(bone));
            rotations.push_back({time, engine::EulerToQuat({angle, angle * 0.5f, 0.0f})});
            if (bone == 0)
                positions.push_back({time, engine::Vec3(0.0f, 1.0f + 0.05f * angle / swing, 0.0f)});
        }
        tracks.emplace_back(BoneName(bone), std::move(rotations), std::move(positions));
    }
    return std::make_shared<const engine::Clip>(name, kLength, engine::WrapMode::Loop, std::move(tracks));
}

void BM_SampleClip(benchmark::State& state) {
    const auto clip = MakeClip("walk", 30.0f);
    float time = 0.0f;
    for (auto _ : state) {
        for (const engine::BoneTrack& track : clip->tracks())
            benchmark::DoNotOptimize(track.RotationAt(time));
        time = time + 0.0167f > kLength ? 0.0f : time + 0.0167f;
    }
    state.SetItemsProcessed(state.iterations() * kBones);
}
BENCHMARK(BM_SampleClip);

// A spine of five bones with three limbs of five hanging from it.
engine::ClipPlayer& BuildRig(engine::Scene& scene,
                             const std::vector<std::shared_ptr<const engine::Clip>>& clips) {
    engine::GameObject& root = scene.CreateObject("rig");
    std::vector<engine::Transform*> bones;
    for (int index = 0; index < kBones; ++index) {
        engine::Transform* parent = index == 0 ? &root.transform() : index % 5 == 0 ? bones[4] : bones.back();
        bones.push_back(&scene.CreateObject(BoneName(index), parent).transform());
    }
    auto& player = root.AddComponent<engine::ClipPlayer>();
    player.AddClips(clips);
    return player;
}

void BM_FrameOfFadingRigs(benchmark::State& state) {
    const auto rigs = static_cast<int>(state.range(0));
    const std::vector<std::shared_ptr<const engine::Clip>> clips{
        MakeClip("idle", 5.0f), MakeClip("walk", 30.0f), MakeClip("jogging", 45.0f)};
    engine::Engine engine;
    std::vector<engine::ClipPlayer*> players;
    for (int i = 0; i < rigs; ++i) players.push_back(&BuildRig(engine.scene(), clips));
    // A new target every 10 frames with a fade of 18: two or three states always carry weight.
    long frame = 0;
    for (auto _ : state) {
        if (frame % 10 == 0) {
            for (engine::ClipPlayer* player : players)
                player->CrossFade(clips[(frame / 10) % 3]->name(), 0.3f);
        }
        engine.Frame(1.0 / 60.0);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * rigs * kBones);
}
BENCHMARK(BM_FrameOfFadingRigs)->Arg(1)->Arg(20);

}  // namespace
