/*
 * Advances the game by one frame: fixed steps catch up with game time, then come the update,
 * scheduled work, late update and destruction, with service hooks between the stages. Game time is
 * scaled and capped, while unscaled time is neither.
 */
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Engine::Engine(std::uint32_t seed) : random_(seed) {}

Engine::~Engine() = default;

void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(scale, 0.0f); }

template <class Hook>
void Engine::ForEachService(Hook hook) {
    // A hook may create a service; it joins from the next frame.
    const std::size_t count = services_.size();
    // Indexed because a hook that adds a service may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) hook(*services_[i]);
}

int Engine::Frame(double unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0);
    const double fixedDelta = time_.fixedDeltaTime;
    const double scaledDelta =
        std::min(unscaledDelta * time_.timeScale, static_cast<double>(time_.maximumDeltaTime));
    ++time_.frameCount;
    unscaledTime_ += unscaledDelta;
    time_.unscaledTime = static_cast<float>(unscaledTime_);
    time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);

    ForEachService([](EngineService& s) { s.BeginFrame(); });

    gameTime_ += scaledDelta;
    int steps = 0;
    // With a fixed step of 0.02 and game time 0.05 ahead, two steps run and 0.01 carries over to
    // the next frame.
    while (fixedTime_ + fixedDelta <= gameTime_ + kTimeTolerance) {
        fixedTime_ += fixedDelta;
        time_.inFixedStep = true;
        time_.fixedTime = time_.time = static_cast<float>(fixedTime_);
        time_.deltaTime = time_.fixedDeltaTime;
        scene_.RunFixedUpdate();
        ForEachService([](EngineService& s) { s.AfterFixedUpdate(); });
        ++steps;
    }
    time_.inFixedStep = false;
    // Fixed steps overwrote these with their own clock, so the frame's values are restored before
    // Update.
    time_.time = static_cast<float>(gameTime_);
    time_.deltaTime = static_cast<float>(scaledDelta);
    ForEachService([](EngineService& s) { s.AfterFixedSteps(); });

    scene_.RunUpdate();
    scene_.scheduler().RunDue(gameTime_, time_.frameCount);
    ForEachService([](EngineService& s) { s.BeforeLateUpdate(); });
    scene_.RunLateUpdate();
    scene_.FlushDestroys(gameTime_);
    ForEachService([](EngineService& s) { s.EndFrame(); });
    // Last, so no stage of this frame sees the scene change midway.
    scenes_.ApplyPendingLoad();
    return steps;
}

float Engine::fixedStepFraction() const {
    // A remainder of 0.01 in a step of 0.02 gives 0.5. The loop's tolerance can put fixed time
    // slightly ahead, hence the clamp at 0.
    const double fraction = (gameTime_ - fixedTime_) / time_.fixedDeltaTime;
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

}  // namespace engine
