#pragma once
// Drives every ClipPlayer: after Update and the scheduled calls, before LateUpdate, each enabled
// player moves on by the frame's scaled time and writes its pose, so late-step code adds to this
// frame's pose. At time scale 0 the clips hold still but their pose is written all the same.
//
//   auto load = engine.Service<engine::AnimationSystem>().LoadClips("content/clips/ninja.json");
//   if (load) player.AddClips(load.clips); else engine::Log::Error(load.error);
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/ClipFile.h"
#include "engine/core/EngineService.h"

namespace engine {

class ClipPlayer;
class Engine;

class AnimationSystem final : public EngineService {
  public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}

    // Reads a clip file once; later calls with the same path share its clips.
    ClipFileLoad LoadClips(const std::filesystem::path& file);

    void BeforeLateUpdate() override;

  private:
    friend class ClipPlayer;
    void Track(ClipPlayer& player) { players_.push_back(&player); }
    void Forget(ClipPlayer& player);

    Engine& engine_;
    std::vector<ClipPlayer*> players_;
    std::unordered_map<std::string, ClipSet> files_;
};

}  // namespace engine
