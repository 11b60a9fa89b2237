/*
 * Ties the volume sliders and difficulty buttons to the preference store. setSavedOptionvalues
 * carries values from the store to the widgets, and the change handlers carry them back. Because
 * setting a slider from code can raise the same event as a drag, allowSet gates the slider
 * handlers: Awake closes the gate before it fills the widgets, OnEnable opens it and OnDisable
 * closes it. The difficulty buttons do not pass through this gate.
 */
#include "menus/MenuOptions.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

namespace kurokumo {
namespace {

engine::PreferenceStore& Store() { return persistence::Preferences::Instance().store(); }

}  // namespace

MenuOptions::MenuOptions() {
    RegisterCall("AllowSetTrue", [this] { AllowSetTrue(); });
    RegisterCall("AllowSetFalse", [this] { AllowSetFalse(); });
    RegisterCall("EasyButton", [this] { EasyButton(); });
    RegisterCall("MediumButton", [this] { MediumButton(); });
    RegisterCall("HardButton", [this] { HardButton(); });
}

void MenuOptions::Describe(engine::FieldList<MenuOptions>& fields) {
    fields.field("musicSlider", &MenuOptions::musicSlider)
        .field("fxSlider", &MenuOptions::fxSlider)
        .field("easyButton", &MenuOptions::easyButton)
        .field("mediumButton", &MenuOptions::mediumButton)
        .field("hardButton", &MenuOptions::hardButton)
        .field("selectedSprite", &MenuOptions::selectedSprite)
        .field("nonSelectedSprite", &MenuOptions::nonSelectedSprite)
        .field("mainMenuCamera", &MenuOptions::mainMenuCamera);
}

void MenuOptions::Awake() {
    // The panel is built closed; it stores only once it opens.
    allowSet = false;
    // Guards against subscribing twice if Awake runs again, since each extra subscription would
    // run the handlers, and so the store writes, once more per slider move.
    if (!listening_) {
        listening_ = true;
        if (musicSlider) musicSlider->valueChanged += [this](float) { OnMusicSliderValueChanged(); };
        if (fxSlider) fxSlider->valueChanged += [this](float) { OnFXSliderValueChanged(); };
    }
    setSavedOptionvalues();
}

void MenuOptions::Start() { setSavedOptionvalues(); }

// May be called repeatedly, and is: from Awake, Start and MainMenuScript::Start. Once the
// difficulty key exists, later calls skip the defaults and only refresh the widgets.
void MenuOptions::setSavedOptionvalues() {
    engine::PreferenceStore& store = Store();
    using namespace persistence;
    // First-run defaults; a volume that survived without its difficulty (a store recovered from
    // damage) is the player's own and stays.
    if (!store.HasKey(keys::kDifficultyForOptions.name)) {
        // The value 1 is the one EasyButton passes. For example, a store holding only a music
        // volume of 0.4 gets difficulty 1 and effects volume 1.0 here, and keeps its 0.4.
        Write(store, keys::kDifficultyForOptions, 1);
        if (!store.HasKey(keys::kMusicValue.name)) Write(store, keys::kMusicValue, 1.0f);
        if (!store.HasKey(keys::kFxValue.name)) Write(store, keys::kFxValue, 1.0f);
    }
    ShowDifficulty(Read(store, keys::kDifficultyForOptions));
    if (musicSlider) musicSlider->SetValue(Read(store, keys::kMusicValue));
    if (fxSlider) fxSlider->SetValue(Read(store, keys::kFxValue));
}

// Stores the value and also sets it on the camera's audio source, so the player hears the change
// while dragging. There is no Save here; MainMenuScript::optionsBack calls it when the panel is
// closed.
void MenuOptions::OnMusicSliderValueChanged() {
    if (!allowSet || !musicSlider) return;
    const float value = musicSlider->value();
    persistence::Write(Store(), persistence::keys::kMusicValue, value);
    engine::AudioSource* music = mainMenuCamera ? mainMenuCamera->GetComponent<engine::AudioSource>() : nullptr;
    if (music) music->volume = value;
}

// Saves on every accepted change, unlike the music handler, and touches no audio source. The
// logged number is read back from the store, so it shows what was stored and not what the slider
// holds.
void MenuOptions::OnFXSliderValueChanged() {
    if (!allowSet || !fxSlider) return;
    engine::PreferenceStore& store = Store();
    store.SetFloat(persistence::keys::kFxValue.name, fxSlider->value());
    store.Save();
    engine::Log::Info("jsahgdfuj: " + std::to_string(store.GetFloat(persistence::keys::kFxValue.name, 0.0f)));
}

// Shared by the three buttons, which pass 1, 2 or 3. It works whatever allowSet says, and saves at
// once.
void MenuOptions::ChooseDifficulty(int difficulty) {
    engine::PreferenceStore& store = Store();
    persistence::Write(store, persistence::keys::kDifficultyForOptions, difficulty);
    ShowDifficulty(difficulty);
    store.Save();
}

void MenuOptions::ShowDifficulty(int difficulty) {
    if (difficulty < 1 || difficulty > 3) return;  // an unknown stored value leaves the buttons as they are
    // The order is the meaning: entry 0 is difficulty 1, entry 1 is 2 and entry 2 is 3, matching
    // the numbers the button handlers pass.
    const engine::Ref<engine::Button> buttons[] = {easyButton, mediumButton, hardButton};
    for (int i = 0; i < 3; ++i) {
        // Sets both images in one pass, so the earlier choice is cleared too. For difficulty 2,
        // entry 1 (1 + 1 == 2) gets the selected sprite and entries 0 and 2 the other one. A
        // button that is not set is skipped.
        if (buttons[i]) buttons[i]->overrideImage = i + 1 == difficulty ? selectedSprite : nonSelectedSprite;
    }
}

}  // namespace kurokumo
