#pragma once
// The engine instance: the clock, the random source, the scene and its loader, the services, and
// the frame loop that drives them.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Engine {
public:
    explicit Engine(std::uint32_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Time& time() const { return time_; }
    // Game time in full precision; Time::time is its float view.
    double gameTime() const { return gameTime_; }
    void SetTimeScale(float scale);
    Random& random() { return random_; }
    Scene& scene() { return scene_; }
    SceneManager& scenes() { return scenes_; }

    // Runs one rendered frame of `unscaledDelta` real seconds; returns the fixed steps it ran.
    int Frame(double unscaledDelta);
    // How far game time has run past the last fixed step, in steps (0..1).
    float fixedStepFraction() const;

    template <class S>
    S& Service() {
        if (S* existing = FindService<S>()) return *existing;
        auto created = std::make_unique<S>(*this);
        S& service = *created;
        serviceIndex_[typeid(S)] = created.get();
        services_.push_back(std::move(created));
        return service;
    }
    template <class S>
    S* FindService() const {
        auto found = serviceIndex_.find(typeid(S));
        return found == serviceIndex_.end() ? nullptr : static_cast<S*>(found->second);
    }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    template <class Hook>
    void ForEachService(Hook hook);

    Time time_;
    double gameTime_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    Random random_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceIndex_;
    // Declared after the services: scene objects unregister from them when destroyed.
    Scene scene_{*this};
    SceneManager scenes_{scene_};
    bool quitRequested_ = false;
};

}  // namespace engine
