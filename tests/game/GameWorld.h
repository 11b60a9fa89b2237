#pragma once
// A headless engine with a progress record of its own and a level built in code: a hero with
// his health, a game manager and its panels, on a floor, one physics step a frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempDirectory.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/PlayerHit.h"
#include "hero/HeroPhysic.h"
#include "persistence/Preferences.h"

namespace kurokumo::test {

class GameWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // s

    GameWorld() { StoreProgress(4, 4); }  // a level without a camera intro

    // The stored values a level starts from; set before BuildLevel.
    void Store(std::string_view key, int value) { store.SetInt(key, value); }
    void Store(std::string_view key, float value) { store.SetFloat(key, value); }
    void StoreProgress(int level, int levelUnlock) {
        progress.SetLevel(level);
        progress.SetLevelUnlock(levelUnlock);
    }

    // Fills `scene` with the level; usable as the builder of a registered scene.
    void BuildLevel(engine::Scene& scene) {
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {40, 1, 40};

        hero = &scene.CreateObject("_Ninja");
        hero->SetTag("Player");
        hero->transform().SetPosition({0, 0.01f, 0});
        auto& body = hero->AddComponent<engine::Rigidbody>();
        body.freezeRotation = true;
        auto& capsule = hero->AddComponent<engine::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.height = 1.8f;
        capsule.radius = 0.3f;
        physic = &hero->AddComponent<HeroPhysic>();
        player = &hero->AddComponent<Player>();
        player->preferences = &progress;
        player->bloodHit = &Panel(scene, "Blood");
        hit = &hero->AddComponent<PlayerHit>();
        hit->preferences = &progress;

        engine::GameObject& managerObject = scene.CreateObject("GameManager");
        manager = &managerObject.AddComponent<GameManager>();
        manager->preferences = &progress;
        manager->GameOver = &Panel(scene, "GameOverPanel");
        manager->LevelComplete = &Panel(scene, "LevelCompletePanel");
        manager->pausePanel = &Panel(scene, "PausePanel");
        manager->pauseCamera = &Panel(scene, "PauseCamera");
        manager->btnNext = &Panel(scene, "Next", true);
        manager->blood = player->bloodHit;
        manager->mainCamera = &Panel(scene, "Main Camera", true);
    }

    void BuildLevel() { BuildLevel(engine.scene()); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds / kFrame + 0.5)); }

    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    engine::Engine engine;
    engine::testing::TempDirectory directory;
    engine::PreferenceStore store{directory.path()};
    persistence::Preferences progress{store};
    engine::GameObject* hero = nullptr;
    HeroPhysic* physic = nullptr;
    Player* player = nullptr;
    PlayerHit* hit = nullptr;
    GameManager* manager = nullptr;

private:
    static engine::GameObject& Panel(engine::Scene& scene, const std::string& name, bool active = false) {
        engine::GameObject& panel = scene.CreateObject(name);
        panel.SetActive(active);
        return panel;
    }
};

}  // namespace kurokumo::test
