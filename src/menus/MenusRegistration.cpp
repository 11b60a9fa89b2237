/*
 * Gives each menu component type the name under which scene files ask for it.
 */
#include "menus/MenusRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "menus/LevelSelection.h"
#include "menus/MainMenuAnimationToggle.h"
#include "menus/MainMenuScript.h"
#include "menus/MainMenuTuro.h"
#include "menus/MenuOptions.h"
#include "menus/NewLevelSelection.h"
#include "menus/SceneLink.h"
#include "menus/SwordSlection.h"
#include "menus/back.h"

namespace kurokumo {

// These strings are a contract with the scene files: a class can be renamed freely in code, but a
// changed string no longer matches scenes that use the old one. That holds for odd spellings such
// as "SwordSlection" too. A new menu component needs its own line here.
void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    registry.Register<MainMenuScript>("MainMenuScript");
    registry.Register<MenuOptions>("MenuOptions");
    registry.Register<MainMenuAnimationToggle>("MainMenuAnimationToggle");
    registry.Register<back>("back");
    registry.Register<MainMenuTuro>("MainMenuTuro");
    registry.Register<SwordSlection>("SwordSlection");
    registry.Register<LevelSelection>("LevelSelection");
    registry.Register<NewLevelSelection>("NewLevelSelection");
    registry.Register<SceneLink>("SceneLink");
}

}  // namespace kurokumo
