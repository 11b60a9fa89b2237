/*
 * Loads the scene named in its field when its registered "Load" call is made, so one component
 * serves any target set in scene data.
 */
#include "menus/SceneLink.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace kurokumo {

SceneLink::SceneLink() { RegisterCall("Load", [this] { Load(); }); }

void SceneLink::Describe(engine::FieldList<SceneLink>& fields) { fields.field("scene", &SceneLink::scene); }

void SceneLink::Load() { engine().scenes().LoadScene(scene); }

}  // namespace kurokumo
