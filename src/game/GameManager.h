#pragma once
// Runs the flow of a level in the game scene: the camera intro of levels 1 to 3 and its skip,
// pause and resume, game over (checked every 0.2 s, or at once on a deadly surface), level
// complete with the next level unlocked, and the buttons of those screens.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/GameFlow.h"

namespace engine {
class GameObject;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class GameManager : public engine::Component {
public:
    static constexpr float kCheckPeriod = 0.2f;     // s of game time between game-over checks
    static constexpr float kDeadHealth = 0.1f;      // hit points at or below which the level is lost
    static constexpr int kLastLevel = 8;

    static engine::Ref<GameManager> instance;       // the manager of the loaded game scene
    static engine::Ref<engine::GameObject> player;  // the hero, from start

    engine::Ref<engine::GameObject> Sword;          // switched off on level 1
    engine::Ref<engine::GameObject> buttonC;        // switched off on level 1
    engine::Ref<engine::GameObject> LevelComplete;  // panels
    engine::Ref<engine::GameObject> GameOver;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> blood;          // hidden when the game-over panel shows
    engine::Ref<engine::GameObject> btnNext;        // hidden after the last level
    engine::Ref<engine::GameObject> pauseCamera;
    engine::Ref<engine::GameObject> slider;         // shown and hidden with the in-play controls
    engine::Ref<engine::GameObject> helpPanel;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> zombieToDisable;  // kept off during the intro
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;  // the in-play controls
    std::vector<engine::Ref<engine::GameObject>> hintPanels;        // of levels 1, 2, 3
    std::vector<float> cameraAnimations;  // s, length of the intro camera moves of levels 1, 2, 3
    engine::Ref<engine::GameObject> swordbutton;  // its image is off on level 1
    engine::Ref<engine::GameObject> videoButton;  // shown on level 1
    std::vector<engine::Ref<engine::GameObject>> introCameras;
    engine::Ref<engine::Text> debugText;  // readout of the game-over check
    bool isDead = true;                   // the automatic game over is armed
    bool levelCompleted = false;          // the unlock happened in this scene load
    std::vector<engine::Ref<engine::GameObject>> backgroundMusic;  // tagged "BackgroundMusic", from start
    std::vector<engine::Ref<engine::GameObject>> FxValues;         // tagged "FXValue", from start
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    GameManager();

    GameFlow state() const { return state_; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void GameOvers();
    void GameOverFunc(float time);
    void levelComplete();
    void callFirstAnim();
    void skipAnim();

    void btn_Next();
    void btn_Replay();
    void btn_MainMenu();
    void btn_pause();
    void btn_resume();
    void hintSystem();
    void Videolink();
    void objectsEnable();
    void objectsdisable();

    static void Describe(engine::FieldList<GameManager>& fields);

private:
    int level() const;
    void StartIntro();
    void StartPlay();
    void ScheduleIntroEnd(std::size_t clip);
    void ShowGameOver();
    void Freeze(bool pauseAudio);
    engine::Coroutine CustomUpdate();

    GameFlow state_ = GameFlow::Playing;
};

}  // namespace kurokumo
