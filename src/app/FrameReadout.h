#pragma once
// The F3 overlay: frame time, fixed steps per frame and the hero's states, for judging how a
// scene runs.
#include "engine/core/Component.h"

namespace app {

class FrameReadout : public engine::Component {
public:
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
