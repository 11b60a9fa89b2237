/*
 * Moves one state value through each load of the game scene: Start picks intro or play from the
 * stored level, and skipAnim, the pause and resume buttons and the endings move it on. btn_pause
 * and btn_resume test that state, so a call at the wrong moment does nothing. An ending freezes
 * time and sound, and the Start of the scene's next load lifts both. Next and replay reload the
 * active scene, so the stored progress is what tells one level from the next.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdsBridge.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/ControlVisibility.h"
#include "game/Player.h"
#include "game/ProgressOf.h"
#include "hero/HeroPhysic.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Settings.h"

namespace kurokumo {

engine::Ref<GameManager> GameManager::instance;
engine::Ref<engine::GameObject> GameManager::player;

namespace {

using Objects = std::vector<engine::Ref<engine::GameObject>>;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAllActive(const Objects& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

Objects Tagged(const engine::Scene& scene, std::string_view tag) {
    const auto found = scene.FindGameObjectsWithTag(tag);
    return Objects(found.begin(), found.end());
}

void SetVolume(const Objects& objects, float volume) {
    for (const auto& object : objects) {
        if (!object) continue;
        if (auto* source = object->GetComponent<engine::AudioSource>()) source->volume = volume;
    }
}

// The shortest decimal a reader needs ("100", "0.1"); the browser build's library has no float to_chars.
std::string Decimal(float value) {
    char text[32];
    // Six significant digits hide float noise: 0.1f widens to about 0.100000001 and prints as 0.1.
    // The length is negative on failure, which max turns into an empty text.
    const int length = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace

// ScheduleIntroEnd hands Invoke the text skipAnim, so that string must match the one here. The
// entries hold this, so the manager must stay at its address.
GameManager::GameManager() {
    RegisterCall("skipAnim", [this] { skipAnim(); });
    RegisterCall("btn_Next", [this] { btn_Next(); });
    RegisterCall("btn_Replay", [this] { btn_Replay(); });
    RegisterCall("btn_MainMenu", [this] { btn_MainMenu(); });
    RegisterCall("btn_pause", [this] { btn_pause(); });
    RegisterCall("btn_resume", [this] { btn_resume(); });
    RegisterCall("hintSystem", [this] { hintSystem(); });
    RegisterCall("Videolink", [this] { Videolink(); });
    RegisterCall("objectsEnable", [this] { objectsEnable(); });
    RegisterCall("objectsdisable", [this] { objectsdisable(); });
}

void GameManager::Describe(engine::FieldList<GameManager>& fields) {
    fields.field("Sword", &GameManager::Sword)
        .field("buttonC", &GameManager::buttonC)
        .field("LevelComplete", &GameManager::LevelComplete)
        .field("GameOver", &GameManager::GameOver)
        .field("pausePanel", &GameManager::pausePanel)
        .field("blood", &GameManager::blood)
        .field("btnNext", &GameManager::btnNext)
        .field("pauseCamera", &GameManager::pauseCamera)
        .field("slider", &GameManager::slider)
        .field("helpPanel", &GameManager::helpPanel)
        .field("skipButton", &GameManager::skipButton)
        .field("mainCamera", &GameManager::mainCamera)
        .field("zombieToDisable", &GameManager::zombieToDisable)
        .field("objectsToDisable", &GameManager::objectsToDisable)
        .field("hintPanels", &GameManager::hintPanels)
        .field("cameraAnimations", &GameManager::cameraAnimations)
        .field("swordbutton", &GameManager::swordbutton)
        .field("videoButton", &GameManager::videoButton)
        .field("introCameras", &GameManager::introCameras)
        .field("debugText", &GameManager::debugText);
}

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
    // The endings and a pause leave time at 0, and the buttons that reload the scene don't restore
    // it.
    engine().SetTimeScale(1.0f);
    levelCompleted = false;
    // Gathered before the branch below, since StartIntro sets the volumes through both lists.
    backgroundMusic = Tagged(scene(), "BackgroundMusic");
    FxValues = Tagged(scene(), "FXValue");
    const int current = level();
    // A stored level outside 1..3 gets no intro: nothing would ever end one.
    if (current >= 1 && current <= 3) {
        StartIntro();
    } else {
        StartPlay();
    }
    // Level 1 has no intro end scheduled here, unlike 2 and 3: callFirstAnim schedules it, or a
    // direct skipAnim ends the intro.
    if (current == 1) {
        SetActive(Sword, false);
        if (swordbutton) ShowControl(*swordbutton, false);
        SetActive(buttonC, false);
        SetActive(videoButton, true);
    }
    if (current == 2) ScheduleIntroEnd(1);
    if (current == 3) ScheduleIntroEnd(2);
    // Set before the coroutine starts, because CustomUpdate ends for good when it finds no hero.
    player = scene().FindWithTag("Player");
    StartCoroutine(CustomUpdate());
}

void GameManager::StartIntro() {
    state_ = GameFlow::Intro;
    objectsdisable();
    const engine::PreferenceStore& store = ProgressOf(preferences).store();
    SetVolume(backgroundMusic, persistence::Read(store, persistence::keys::kMusicValue));
    SetVolume(FxValues, persistence::Read(store, persistence::keys::kFxValue));
    engine().Service<engine::AudioSystem>().SetPaused(false);
    SetActive(mainCamera, false);
    SetAllActive(introCameras, true);
    SetActive(zombieToDisable, false);
}

// The stored volumes are left alone from level 4 on: those levels keep their scene's mix.
void GameManager::StartPlay() {
    state_ = GameFlow::Playing;
    SetActive(skipButton, false);
    SetAllActive(introCameras, false);
    SetActive(mainCamera, true);
    engine().Service<engine::AudioSystem>().SetPaused(false);
}

// Clips count from 0, so level 2 passes 1. With no entry for the clip nothing is scheduled, and
// the intro lasts until skipAnim is called some other way.
void GameManager::ScheduleIntroEnd(std::size_t clip) {
    if (clip < cameraAnimations.size()) Invoke("skipAnim", cameraAnimations[clip]);
}

void GameManager::Update() {
    // Escape (a controller's Start) pauses and resumes, as the on-screen buttons do.
    if (!engine().Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) return;
    if (state_ == GameFlow::Playing) {
        btn_pause();
    } else if (state_ == GameFlow::Paused) {
        btn_resume();
    }
}

void GameManager::callFirstAnim() { ScheduleIntroEnd(0); }

// Serves both a skip and the timed end of the intro. A skip leaves the timed call pending, so this
// can run twice in one load.
void GameManager::skipAnim() {
    engine::Log::Warning("123");
    objectsEnable();
    SetActive(mainCamera, true);
    SetActive(skipButton, false);
    SetAllActive(introCameras, false);
    SetActive(zombieToDisable, true);
    // Tested because a late timed call could find the level paused or over, and must not set it
    // back to playing.
    if (state_ == GameFlow::Intro) state_ = GameFlow::Playing;
}

void GameManager::objectsdisable() {
    for (const auto& control : objectsToDisable) {
        if (control) ShowControl(*control, false);
    }
    SetActive(slider, false);
    SetActive(helpPanel, false);
}

void GameManager::objectsEnable() {
    for (const auto& control : objectsToDisable) {
        if (control) ShowControl(*control, true);
    }
    SetActive(slider, true);
    SetActive(helpPanel, true);
    // The loop above may have just shown the sword button, so level 1 hides it again, at the
    // intro's end and after each pause.
    if (level() == 1 && swordbutton) ShowControl(*swordbutton, false);
}

// Looks the hero's components up anew on each pass, so no pointer to them is held across the wait,
// in which he could be destroyed.
engine::Coroutine GameManager::CustomUpdate() {
    while (true) {
        Player* health = player ? player->GetComponent<Player>() : nullptr;
        HeroPhysic* physic = player ? player->GetComponent<HeroPhysic>() : nullptr;
        if (!health || !physic) co_return;  // no hero to watch in this scene load
        const std::string reading = Decimal(health->health) + " | " + (physic->isRagdoll ? "True" : "False");
        if (debugText) debugText->text = "Try found: " + reading;
        // Health of exactly 0.1 already loses, and so does a ragdoll at full health. isDead is
        // cleared after the first loss so that later passes don't show the panel again.
        if ((health->health <= kDeadHealth || physic->isRagdoll) && isDead) {
            GameOverFunc(2.0f);
            isDead = false;
        }
        co_await engine::WaitForSeconds{kCheckPeriod};
    }
}

// The delay is the caller's; the game over is the same whatever it says.
void GameManager::GameOverFunc(float) { ShowGameOver(); }

void GameManager::GameOvers() {
    ShowGameOver();
    ShowInterstitialAd(AdPlacement::GameOver);
}

void GameManager::ShowGameOver() {
    SetActive(GameOver, true);
    SetActive(blood, false);
    // This state makes btn_pause and btn_resume refuse, so Escape can't set time running behind
    // the panel.
    state_ = GameFlow::GameOver;
    Freeze(true);
}

void GameManager::levelComplete() {
    persistence::Preferences& progress = ProgressOf(preferences);
    const int current = progress.Level();
    // Winning the newest open level opens another: level 3 with 3 unlocked gives 4, while a replay
    // of level 3 with 5 unlocked changes nothing. Level 8 opens none.
    if (current == progress.LevelUnlock() && current < kLastLevel && !levelCompleted) {
        progress.SetLevelUnlock(progress.LevelUnlock() + 1);
        levelCompleted = true;
    }
    SetActive(LevelComplete, true);
    if (current == kLastLevel) SetActive(btnNext, false);
    state_ = GameFlow::LevelComplete;
    Freeze(true);
    ShowInterstitialAd(AdPlacement::LevelComplete);
}

// btn_resume restores time alone, which is enough because a pause passes false here; sound paused
// by an ending waits for the next Start.
void GameManager::Freeze(bool pauseAudio) {
    engine().SetTimeScale(0.0f);
    if (pauseAudio) engine().Service<engine::AudioSystem>().SetPaused(true);
}

void GameManager::btn_Next() {
    persistence::Preferences& progress = ProgressOf(preferences);
    // Stored before the reload, since Start reads the level again to choose intro and controls. No
    // upper limit applies here; levelComplete hides the button after level 8.
    progress.SetLevel(progress.Level() + 1);
    btn_Replay();
}

void GameManager::btn_Replay() { engine().scenes().LoadScene(engine().scenes().activeIndex()); }

void GameManager::btn_MainMenu() { engine().scenes().LoadScene("MainMenu"); }

// Only from play: a pause over a lost or won level would let resume start it running again.
void GameManager::btn_pause() {
    if (state_ != GameFlow::Playing) return;
    ShowInterstitialAd(AdPlacement::Pause);
    SetActive(pausePanel, true);
    SetActive(pauseCamera, true);
    objectsdisable();
    state_ = GameFlow::Paused;
    Freeze(false);  // the music plays on
}

void GameManager::btn_resume() {
    // Time is at 0 after an ending too, and this test is what keeps resume from restarting it.
    if (state_ != GameFlow::Paused) return;
    engine().SetTimeScale(1.0f);
    SetActive(pausePanel, false);
    SetActive(pauseCamera, false);
    objectsEnable();
    state_ = GameFlow::Playing;
}

void GameManager::hintSystem() {
    const int current = level();
    if (current < 1 || current > 3) return;
    const auto shown = static_cast<std::size_t>(current - 1);
    // Level 2 gives shown = 1: panel 1 goes on, 0 and 2 go off. A shorter list is walked to its
    // end, and panels past the third are left alone.
    for (std::size_t i = 0; i < 3 && i < hintPanels.size(); ++i) SetActive(hintPanels[i], i == shown);
}

void GameManager::Videolink() {
    const std::string& address = persistence::Settings::Current().walkthroughVideo;
    if (address.empty()) {
        engine::Log::Warning("no walkthrough video address is set (walkthroughVideo in settings.json)");
        return;
    }
    engine().Service<engine::Application>().OpenUrl(address);
}

int GameManager::level() const { return ProgressOf(preferences).Level(); }

}  // namespace kurokumo
