/*
 * Copies the input service's movement axes into static members shared by all instances.
 */
#include "hero/JoystickGetAxis.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace kurokumo {

void JoystickGetAxis::Start() {
    // Statics outlive the component, so values left by an earlier instance are cleared.
    horizontal = 0.0f;
    vertical = 0.0f;
}

void JoystickGetAxis::Update() {
    const engine::Input& input = engine().Service<engine::Input>();
    vertical = input.GetAxis("Vertical");
    horizontal = input.GetAxis("Horizontal");
}

}  // namespace kurokumo
