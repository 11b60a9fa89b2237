/*
 * Runs a menu that the player uses by walking into trigger volumes. OnTriggerEnter copies the
 * volume's own tag into Tag, flips the inside/outside state and calls ShowCan, which picks the
 * action from Tag. While the help screen or rate prompt is open the two touch controls are
 * disabled. The handlers that close a panel enable them again and use PutBack to move the player
 * to playerPos.
 */
#include "menus/MainMenuTuro.h"

#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TouchLookPad.h"
#include "engine/ui/TouchStick.h"
#include "menus/MenuActions.h"
#include "persistence/Preferences.h"

namespace kurokumo {

MainMenuTuro::MainMenuTuro() {
    RegisterCall("ShowCan", [this] { ShowCan(); });
    RegisterCall("changeState", [this] { changeState(); });
    RegisterCall("btn_rate_yes", [this] { btn_rate_yes(); });
    RegisterCall("btn_rate_no", [this] { btn_rate_no(); });
    RegisterCall("btn_Exit_Yes", [this] { btn_Exit_Yes(); });
    RegisterCall("btn_Exit_No", [this] { btn_Exit_No(); });
    RegisterCall("Free_Games", [this] { Free_Games(); });
    RegisterCall("help_Back", [this] { help_Back(); });
}

void MainMenuTuro::Describe(engine::FieldList<MainMenuTuro>& fields) {
    fields.field("playerMove", &MainMenuTuro::playerMove)
        .field("PlayerLook", &MainMenuTuro::PlayerLook)
        .field("helpScreen", &MainMenuTuro::helpScreen)
        .field("ExitDialogue", &MainMenuTuro::ExitDialogue)
        .field("rateUsPanel", &MainMenuTuro::rateUsPanel)
        .field("player", &MainMenuTuro::player)
        .field("playerPos", &MainMenuTuro::playerPos);
}

void MainMenuTuro::Start() {
    engine().SetTimeScale(1.0f);
    persistence::Preferences& progress = persistence::Preferences::Instance();
    progress.SetRateUs(progress.RateUs() + 1);
    engine::Log::Info(std::to_string(progress.RateUs()));
    if (progress.RateUs() % 3 == 0) {
        engine::Log::Info("in rateus");
        // The player must not walk on behind the prompt. Both btn_rate_yes and btn_rate_no enable
        // the controls again, so a new way of closing the prompt has to do the same.
        SetSticksShown(false);
        SetShown(rateUsPanel, true);
    }
}

void MainMenuTuro::OnTriggerEnter(engine::Collider& other) {
    // Anything else that touches the volume is ignored, so only the player can set off a menu
    // action.
    if (other.gameObject().tag() != "Player") return;
    // Has to come before ShowCan, which takes no argument because it is also a named call and
    // therefore reads the tag from this field.
    Tag = gameObject().tag();
    changeState();
    ShowCan();
}

// A two-state switch: i starts at 2, so the first call sets playerIn to true and i to 1, and the
// second sets playerIn to false and i back to 2. With any other value of i neither branch would
// run and the state would stay stuck.
void MainMenuTuro::changeState() {
    if (i == 1) {
        playerIn = false;
        i = 2;
    } else if (i == 2) {
        playerIn = true;
        i = 1;
    }
}

// A tag that matches none of the names does nothing. Help leaves the player standing in the volume
// with the controls off, and it is help_Back that moves them out and gives control back.
void MainMenuTuro::ShowCan() {
    if (Tag == "Play") {
        engine().scenes().LoadScene("LevelSelection");
    } else if (Tag == "Help") {
        SetShown(helpScreen, true);
        SetSticksShown(false);
    } else if (Tag == "RateUs" || Tag == "MoreFun") {
        PutBack();
    } else if (Tag == "Exit") {
        QuitGame(*this);
    }
}

void MainMenuTuro::btn_rate_yes() {
    SetShown(rateUsPanel, false);
    SetSticksShown(true);
    PutBack();
}

void MainMenuTuro::btn_rate_no() {
    PutBack();
    SetSticksShown(true);
    SetShown(rateUsPanel, false);
}

// The exit dialog's "yes" quits, as the main menu's does.
void MainMenuTuro::btn_Exit_Yes() { QuitGame(*this); }

void MainMenuTuro::btn_Exit_No() {
    SetAudioPaused(*this, false);
    SetShown(ExitDialogue, false);
    SetSticksShown(true);
    PutBack();
}

void MainMenuTuro::Free_Games() { PutBack(); }

void MainMenuTuro::help_Back() {
    SetSticksShown(true);
    PutBack();
    SetShown(helpScreen, false);
    SetAudioPaused(*this, false);
}

// Disables the control components and leaves their objects active. Each reference is tested by
// itself, so a scene may set only one of them.
void MainMenuTuro::SetSticksShown(bool shown) {
    if (playerMove) playerMove->SetEnabled(shown);
    if (PlayerLook) PlayerLook->SetEnabled(shown);
}

// Needs both references, otherwise the player stays put. With playerPos outside the volumes, the
// player has to walk in again before OnTriggerEnter can fire for the next choice.
void MainMenuTuro::PutBack() {
    if (!player || !playerPos) return;
    player->transform().SetPosition(playerPos->transform().position());
    player->transform().SetRotation(playerPos->transform().rotation());
}

}  // namespace kurokumo
