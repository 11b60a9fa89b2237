#pragma once
// `kurokumo --record FILE`: what the input said in each rendered frame, written as the timeline
// that `--input FILE` plays (docs/input.md), so a run can be played again. Keys, buttons, the
// primary pointer and the axes are kept; presses that widgets take are not.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineService.h"

namespace engine {
class Engine;
}

namespace app {

class InputRecorder : public engine::EngineService {
public:
    explicit InputRecorder(engine::Engine& engine) : engine_(engine) {}
    ~InputRecorder() override;

    // Records from the next frame on into `path`, written whole when the run ends; the error
    // says why the file cannot be written.
    std::optional<std::string> Open(const std::string& path);
    void EndFrame() override;
    // Writes what was recorded so far.
    std::optional<std::string> Save() const;

private:
    void Note(nlohmann::json& step, const char* kind, const std::string& name, bool wentDown, bool held,
              bool& wasHeld);

    engine::Engine& engine_;
    std::string path_;
    std::int64_t frame_ = 0;
    nlohmann::json steps_ = nlohmann::json::array();
    std::map<std::string, bool> held_;   // by kind and name
    std::map<std::string, float> axes_;  // the timeline's value last written
};

}  // namespace app
