#pragma once
// Publishes the movement axes as two class-wide values, refreshed every frame.
#include "engine/core/Component.h"

namespace kurokumo {

class JoystickGetAxis : public engine::Component {
public:
    inline static float horizontal = 0.0f;  // axis "Horizontal", -1..1
    inline static float vertical = 0.0f;    // axis "Vertical", -1..1

    void Start() override;
    void Update() override;
};

}  // namespace kurokumo
