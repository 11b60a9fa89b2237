/*
 * Hides a control that has an image by disabling just that component, leaving the object active;
 * without one, the whole object is switched.
 */
#include "game/ControlVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace kurokumo {

void ShowControl(engine::GameObject& control, bool shown) {
    if (auto* image = control.GetComponent<engine::UiImage>()) {
        image->SetEnabled(shown);
    } else {
        control.SetActive(shown);
    }
}

}  // namespace kurokumo
