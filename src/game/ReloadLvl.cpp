/*
 * Polls the keyboard each frame and loads a scene by its index; if both keys go down in one frame,
 * 0 wins.
 */
#include "game/ReloadLvl.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace kurokumo {

void ReloadLvl::Describe(engine::FieldList<ReloadLvl>&) {}

void ReloadLvl::Update() {
    const engine::Input& input = engine().Service<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::Alpha0)) {
        engine().scenes().LoadScene(0);
    } else if (input.GetKeyDown(engine::KeyCode::Alpha9)) {
        engine().scenes().LoadScene(1);
    }
}

}  // namespace kurokumo
