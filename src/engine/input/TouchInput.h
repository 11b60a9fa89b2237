#pragma once
// The input source the on-screen controls feed: named buttons, keys and axes like any device.
// Look drags add up over a frame and read as that frame's delta.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/InputSource.h"

namespace engine {

class TouchInput : public InputSource {
public:
    // Runs at the start of each frame before the frame is handed out (scripted touches).
    explicit TouchInput(std::function<void()> beforeFrame) : beforeFrame_(std::move(beforeFrame)) {}

    // What the controls hold now; handed out (edges included) at the start of the next frame.
    InputFrame& live() { return live_; }
    void AddDelta(std::string_view name, float delta);

    InputFrame TakeFrame(float frameSeconds) override;

private:
    std::function<void()> beforeFrame_;
    InputFrame live_;
    std::map<std::string, float, std::less<>> deltas_;  // gathered since the last frame
};

}  // namespace engine
