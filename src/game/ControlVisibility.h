#pragma once
// An on-screen control that carries an image is hidden by switching its image off, so the
// object (and what it runs) stays on; any other control is switched off whole.
namespace engine {
class GameObject;
}

namespace kurokumo {

void ShowControl(engine::GameObject& control, bool shown);

}  // namespace kurokumo
