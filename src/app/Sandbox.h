#pragma once
// A scene built in code: a few markers wander over a floor, steered by the random source and by
// noise, so that a run's end state depends on its seed and on nothing else (`--scene Sandbox`).
#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace app {

inline constexpr const char* kSandboxScene = "Sandbox";
std::optional<std::string> BuildSandbox(engine::Scene& scene);

}  // namespace app
