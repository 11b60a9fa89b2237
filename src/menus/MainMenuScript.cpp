/*
 * Runs the main menu: Start prepares the click sound, music volume and options, and may open the
 * rate prompt in place of the buttons. After that, the handlers registered by name react to the
 * buttons by swapping panels. Help, exit and rate hide MainMenu while they are open and their
 * closing handlers bring it back, whereas the options panel opens with MainMenu left as it is.
 * Help and exit also pause the audio until they are closed.
 */
#include "menus/MainMenuScript.h"

#include <string>

#include "ads/AdsBridge.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "menus/MenuActions.h"
#include "menus/MenuOptions.h"
#include "persistence/Preferences.h"

namespace kurokumo {

MainMenuScript::MainMenuScript() {
    RegisterCall("btn_Play", [this] { btn_Play(); });
    RegisterCall("btn_help", [this] { btn_help(); });
    RegisterCall("help_Back", [this] { help_Back(); });
    RegisterCall("btn_Options", [this] { btn_Options(); });
    RegisterCall("optionsBack", [this] { optionsBack(); });
    RegisterCall("btn_Rate_Us", [this] { btn_Rate_Us(); });
    RegisterCall("btn_rate_yes", [this] { btn_rate_yes(); });
    RegisterCall("btn_rate_no", [this] { btn_rate_no(); });
    RegisterCall("btn_Exit", [this] { btn_Exit(); });
    RegisterCall("btn_Exit_Yes", [this] { btn_Exit_Yes(); });
    RegisterCall("btn_Exit_No", [this] { btn_Exit_No(); });
    RegisterCall("Free_Games", [this] { Free_Games(); });
    RegisterCall("showAd", [this] { showAd(); });
}

void MainMenuScript::Describe(engine::FieldList<MainMenuScript>& fields) {
    fields.field("BtnClickClip", &MainMenuScript::BtnClickClip)
        .field("helpScreen", &MainMenuScript::helpScreen)
        .field("MainMenu", &MainMenuScript::MainMenu)
        .field("exit_Panel", &MainMenuScript::exit_Panel)
        .field("rate_Us_Panel", &MainMenuScript::rate_Us_Panel)
        .field("Options_Panel", &MainMenuScript::Options_Panel)
        .field("mainCamera", &MainMenuScript::mainCamera)
        .field("options", &MainMenuScript::options);
}

void MainMenuScript::Start() {
    // PlaySound reads this reference, and PlayClick returns silently while it is empty, so no
    // click can sound before Start has run.
    srcBtnClick = &AddClickSource(*this);
    persistence::Preferences& progress = persistence::Preferences::Instance();
    ApplyStoredMusicVolume(mainCamera, progress);
    // Called from here as well as from the panel itself, so the first-run defaults and the
    // widgets' values are in place before the player opens the options.
    if (options) options->setSavedOptionvalues();
    engine::Log::Info("Level Unlock : " + std::to_string(progress.LevelUnlock()));
    // Audio pause and time scale belong to the engine, not to this component, so both are put back
    // to running here instead of relying on what the previous screen left.
    SetAudioPaused(*this, false);
    engine().SetTimeScale(1.0f);
    // The counter goes up before it is tested: a stored 2 becomes 3 and opens the prompt, a stored
    // 3 becomes 4 and does not. MainMenuTuro raises the same counter.
    progress.SetRateUs(progress.RateUs() + 1);
    engine::Log::Info(std::to_string(progress.RateUs()));
    if (progress.RateUs() % 3 == 0) {
        engine::Log::Info("in rateus");
        SetShown(MainMenu, false);
        SetShown(rate_Us_Panel, true);
    }
}

void MainMenuScript::PlaySound() { PlayClick(srcBtnClick.get(), BtnClickClip); }

void MainMenuScript::btn_Play() {
    PlaySound();
    engine().scenes().LoadScene("LevelSelection");
}

void MainMenuScript::btn_help() {
    PlaySound();
    SetShown(MainMenu, false);
    SetShown(helpScreen, true);
    SetAudioPaused(*this, true);
}

// Undoes btn_help completely, panels and audio, before asking for the ad, so the menu is already
// restored whatever comes of the ad.
void MainMenuScript::help_Back() {
    PlaySound();
    SetShown(MainMenu, true);
    SetShown(helpScreen, false);
    SetAudioPaused(*this, false);
    ShowInterstitialAd(AdPlacement::HelpClosed);
}

void MainMenuScript::btn_Options() {
    SetShown(Options_Panel, true);
    PlaySound();
}

void MainMenuScript::optionsBack() {
    // The music slider's handler writes its value without calling Save, unlike the effects slider
    // and the difficulty buttons, so this is the Save that follows a change of music volume.
    persistence::Preferences::Instance().store().Save();
    ShowInterstitialAd(AdPlacement::OptionsClosed);
    SetShown(Options_Panel, false);
}

void MainMenuScript::btn_Rate_Us() {
    PlaySound();
    OpenStorePage(*this);
}

// The prompt closes even if no store page is set, because OpenStorePage then only logs a warning
// and returns.
void MainMenuScript::btn_rate_yes() {
    PlaySound();
    OpenStorePage(*this);
    SetShown(rate_Us_Panel, false);
    SetShown(MainMenu, true);
}

void MainMenuScript::btn_rate_no() {
    PlaySound();
    SetShown(MainMenu, true);
    SetShown(rate_Us_Panel, false);
}

// Audio stays paused while the exit panel is open. btn_Exit_No resumes it, and btn_Exit_Yes quits
// without doing so.
void MainMenuScript::btn_Exit() {
    PlaySound();
    SetAudioPaused(*this, true);
    SetShown(exit_Panel, true);
    SetShown(MainMenu, false);
}

void MainMenuScript::btn_Exit_Yes() {
    PlaySound();
    QuitGame(*this);
}

void MainMenuScript::btn_Exit_No() {
    PlaySound();
    SetAudioPaused(*this, false);
    SetShown(exit_Panel, false);
    SetShown(MainMenu, true);
}

void MainMenuScript::Free_Games() {
    PlaySound();
    OpenStorePage(*this);
}

void MainMenuScript::showAd() { ShowRewardedVideoAd(AdPlacement::MainMenuVideo); }

}  // namespace kurokumo
