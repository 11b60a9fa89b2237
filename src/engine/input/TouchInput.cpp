/*
 * Gathers look movement between frames and hands it out, with the held controls, once per frame.
 */
#include "engine/input/TouchInput.h"

namespace engine {

void TouchInput::AddDelta(std::string_view name, float delta) {
    const auto found = deltas_.find(name);
    if (found != deltas_.end()) {
        found->second += delta;
    } else {
        deltas_.emplace(std::string(name), delta);
    }
}

InputFrame TouchInput::TakeFrame(float) {
    // Runs first, so that what scripted touches change still counts in this frame.
    if (beforeFrame_) beforeFrame_();
    for (auto& [name, delta] : deltas_) {
        live_.SetAxis(name, delta);
        // The name stays in the map at zero, so the next frame sets the axis back to 0 unless more
        // movement arrives.
        delta = 0.0f;
    }
    return live_.TakeFrame();
}

}  // namespace engine
