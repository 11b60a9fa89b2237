#pragma once
// Turns the one game scene into the stored level: its content, packs, start point, lighting and
// sword props; level 4's hazard waves; the coin counter, and the end test that wins the level
// once every target of its list is gone.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSettings.h"
#include "game/levelStuff.h"

namespace engine {
class Camera;
class GameObject;
class Template;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class GameManager;
struct LevelSetup;

class LevelManager : public engine::Component {
public:
    static constexpr int kMinPacks = 7;
    static constexpr int kMinStartPoints = 8;
    static constexpr float kFirstCheck = 1.0f;    // s after start
    static constexpr float kCheckPeriod = 0.3f;   // s between end tests
    static constexpr float kHazardNearZ = -4.0f;  // the random z of a hazard, m
    static constexpr float kHazardFarZ = -16.01f;

    int selectedLevel = 1;  // the test start's start-point selector
    std::vector<engine::Ref<engine::GameObject>> LevelEnviromentPack;
    bool selectedlevel = false;  // test start: only the hero is placed
    engine::Ref<engine::Transform> player;
    engine::Ref<GameManager> manager;
    std::vector<engine::Ref<engine::GameObject>> levels;        // one per level
    std::vector<engine::Ref<engine::Transform>> spawningPoint;  // one per level
    std::array<engine::Color, 3> skyboxs{engine::Color32(8, 8, 28), engine::Color32(30, 28, 70),
                                         engine::Color32(10, 10, 20)};  // level 2's sky: top, horizon, bottom
    engine::Ref<engine::Camera> changecamerclor;
    const engine::Template* hazard = nullptr;
    engine::Ref<engine::GameObject> SwordCase;
    engine::Ref<engine::GameObject> ninjasword;
    engine::Ref<engine::GameObject> Swordtakeout;
    engine::Vec3 spawnvalue{0.0f};  // x and y of a hazard's spawn, m; z is each spawn's
    int hazardcount = 5;
    float spawnwait = 0.5f;  // s after each hazard
    float startwait = 1.0f;  // s before the first wave check
    float wavewait = 4.0f;   // s after a wave, and between checks while waves are off
    engine::Ref<engine::Text> gamescore;
    engine::Ref<engine::GameObject> LevelSixPlatform;
    std::vector<levelStuff> levelStuffs;  // one per level: its targets
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    LevelManager();

    void Start() override;
    void OnDestroy() override;
    void CustomUpdate();

    static void Describe(engine::FieldList<LevelManager>& fields);

private:
    int level() const;
    void SetUp(const LevelSetup& setup);
    void SetPacks(const std::vector<std::pair<int, bool>>& packs);
    void SetSwordProps(bool on);
    void PlaceHero(int point);
    void TurnNight();
    engine::Coroutine SpawnWaves();

    // The lighting outlives the scene, so the scene's own is put back when the level goes.
    std::optional<engine::RenderSettings> sceneLighting_;
};

}  // namespace kurokumo
