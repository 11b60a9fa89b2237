/*
 * Opens level portals according to the stored progress and turns walking into one into a level
 * start. Start sets the barriers, then OnTriggerEnter takes the portal's tag and CallLevel stores
 * the level and loads the game scene.
 */
#include "menus/NewLevelSelection.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "menus/MenuActions.h"
#include "persistence/Preferences.h"

namespace kurokumo {

void NewLevelSelection::Describe(engine::FieldList<NewLevelSelection>& fields) {
    fields.field("pleaseWait", &NewLevelSelection::pleaseWait).field("levels", &NewLevelSelection::levels);
}

void NewLevelSelection::Start() {
    const int unlocked = persistence::Preferences::Instance().LevelUnlock();
    // Entry i stands for level i + 1, so with 3 levels unlocked entries 0 to 2 are hidden and
    // entry 3 onwards is shown.
    for (std::size_t i = 0; i < levels.size(); ++i) SetShown(levels[i], static_cast<int>(i) >= unlocked);
}

void NewLevelSelection::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") return;
    Tag = gameObject().tag();
    CallLevel();
}

void NewLevelSelection::CallLevel() {
    // Takes exactly one character from '1' to '8', so the subtraction gives 1 to 8: '5' - '0' is
    // 5. With any other tag the stored level stays as it was, and the scene still loads.
    if (Tag.size() == 1 && Tag[0] >= '1' && Tag[0] <= '8') persistence::Preferences::Instance().SetLevel(Tag[0] - '0');
    engine().scenes().LoadScene("GamePlay");
}

}  // namespace kurokumo
