#pragma once
// The F3 overlay: frame time and fixed steps per frame, for judging how a scene runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace app {

class FrameReadout : public engine::Component {
public:
    // More lines (a hero's states, say) that scenes may add.
    std::vector<std::function<std::string()>> extraLines;
    bool visible = false;

    void FixedUpdate() override { ++stepsThisFrame_; }
    void Update() override;
    void LateUpdate() override;

private:
    int stepsThisFrame_ = 0;
    int stepsLastFrame_ = 0;
    float smoothedFrameMs_ = 0.0f;
};

}  // namespace app
