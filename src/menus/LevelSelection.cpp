/*
 * Runs the level menu: Start prepares sound, time scale and the locks from the stored progress,
 * and the buttons then reach the handlers through calls registered by name in the constructor.
 * Choosing a level stores its number before asking for the game scene, while going back only plays
 * the click and loads the main menu.
 */
#include "menus/LevelSelection.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "menus/MenuActions.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

namespace kurokumo {

constexpr int kLevels = 8;

LevelSelection::LevelSelection() {
    // Each level button names its own call, as a button passes no argument.
    for (int level = 1; level <= kLevels; ++level) {
        // `level` is captured by value, so each call keeps its own number; a reference would
        // dangle once the loop ends. The names run from SelectLevelPress1 to SelectLevelPress8.
        RegisterCall("SelectLevelPress" + std::to_string(level), [this, level] { SelectLevelPress(level); });
    }
    RegisterCall("btn_back", [this] { btn_back(); });
}

void LevelSelection::Describe(engine::FieldList<LevelSelection>& fields) {
    fields.field("levelselection", &LevelSelection::levelselection)
        .field("swordselect", &LevelSelection::swordselect)
        .field("BtnClickClip", &LevelSelection::BtnClickClip)
        .field("pleaseWait", &LevelSelection::pleaseWait)
        .field("mainCamera", &LevelSelection::mainCamera)
        .field("levels", &LevelSelection::levels)
        .field("lockSprite", &LevelSelection::lockSprite);
}

void LevelSelection::Start() {
    persistence::Preferences& progress = persistence::Preferences::Instance();
    ApplyStoredMusicVolume(mainCamera, progress);
    srcBtnClick = &AddClickSource(*this);
    srcBtnClick->volume = persistence::Read(progress.store(), persistence::keys::kFxValue);
    engine().SetTimeScale(1.0f);
    SetShown(pleaseWait, false);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) continue;
        // Index i stands for level i + 1. With LevelUnlock at 3, indices 0 to 2 are open and 3
        // onwards are locked.
        const bool locked = static_cast<int>(i) > progress.LevelUnlock() - 1;
        levels[i]->interactable = !locked;
        engine::Transform* lock = levels[i]->transform().Find("lock");
        // A button without a "lock" child has already been enabled or disabled above; it just
        // shows no lock.
        if (!lock) continue;
        lock->gameObject().SetActive(locked);
        if (auto* image = lock->gameObject().GetComponent<engine::UiImage>(); image && locked) image->sprite = lockSprite;
    }
}

void LevelSelection::PlaySound() { PlayClick(srcBtnClick.get(), BtnClickClip); }

void LevelSelection::SelectLevelPress(int levelNum) {
    PlaySound();
    startDialog(engine());
    SetShown(pleaseWait, true);
    persistence::Preferences::Instance().SetLevel(levelNum);
    engine().scenes().LoadScene("GamePlay");
    SetAudioPaused(*this, true);
}

void LevelSelection::btn_back() {
    PlaySound();
    engine().scenes().LoadScene("MainMenu");
}

// Static and handed the engine, so it can be called without a LevelSelection.
void LevelSelection::startDialog(engine::Engine& engine) { engine.Service<engine::Application>().StartActivityIndicator(); }

}  // namespace kurokumo
