#pragma once
// `kurokumo --trace FILE`: one JSON line per rendered frame with the hero's pose, states, playing
// clips and the hero events raised in that frame, so a scripted run can be read afterwards.
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class HeroTrace : public engine::EngineService {
public:
    explicit HeroTrace(engine::Engine& engine) : engine_(engine) {}

    // Starts writing to `path`; the error says why it cannot.
    std::optional<std::string> Open(const std::string& path);
    // Before the frame's steps, so the events of its first physics step are heard too.
    void BeginFrame() override { FollowHero(); }
    void EndFrame() override;

private:
    // Follows the hero of the loaded scene, finding him again after a load.
    void FollowHero();
    void ListenTo(engine::GameObject& hero);
    void Note(const char* event, nlohmann::json argument = nullptr);
    nlohmann::json HeroState(engine::GameObject& hero) const;

    engine::Engine& engine_;
    std::ofstream out_;
    engine::Ref<engine::GameObject> hero_;
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace app
