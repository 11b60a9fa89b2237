/*
 * Ends a level by itself on the hero's entry: it saves the sword unlock, stops time, may open the
 * next level and swaps the panels, without touching the game manager's state.
 */
#include "game/LevelFinishCheck.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/ProgressOf.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo {

void LevelFinishCheck::Describe(engine::FieldList<LevelFinishCheck>& fields) {
    fields.field("LevelCompPanel", &LevelFinishCheck::LevelCompPanel)
        .field("gameplayPanel", &LevelFinishCheck::gameplayPanel);
}

void LevelFinishCheck::Start() { found = false; }

void LevelFinishCheck::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    persistence::Preferences& progress = ProgressOf(preferences);
    // Written at every finish, whatever the level.
    persistence::Write(progress.store(), persistence::keys::kSwordUnlockLevel1, 1);
    engine().SetTimeScale(0.0f);
    engine::Log::Info("LevelCompleted");
    const int level = progress.Level();
    // Level 5 with 5 unlocked opens 6; level 6, or a replay of level 2 with 4 unlocked, opens
    // nothing.
    if (level == progress.LevelUnlock() && level <= kLastUnlockingLevel && !found) {
        progress.SetLevelUnlock(progress.LevelUnlock() + 1);
        found = true;
    }
    if (LevelCompPanel) LevelCompPanel->SetActive(true);
    if (gameplayPanel) gameplayPanel->SetActive(false);
}

}  // namespace kurokumo
