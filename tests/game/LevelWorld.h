/*
 * Builds a LevelManager together with the objects it points to, so that tests can switch levels
 * and look at the result without any assets. BuildLevels has to come first: it has the base class
 * build the hero and the game manager, then wires them and the new objects into the manager and
 * sets the levels pointer that the helpers dereference. After that a test drives the manager, uses
 * DestroyTargets to clear a level, and reads the outcome through HeroStandsOver, PackOn and
 * render. Level numbers start at 1, while start points and packs are indexed from 0.
 */
#pragma once
// The game world with a level manager over eight levels built in code: a content object, a start
// point and a target per level, seven packs, the sword props, the level-six platform, a coin
// label and a hazard template that counts what it makes.
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/LevelManager.h"
#include "game/LevelSetup.h"

namespace kurokumo::test {

class CountingTemplate : public engine::Template {
public:
    engine::GameObject& Build(engine::Scene& scene) const override {
        engine::GameObject& made = scene.CreateObject("Hazard");
        built.push_back(&made);
        return made;
    }
    // Mutable because Build is const. Holding Refs lets a test see which hazards are gone, while
    // the size still tells how many were ever made.
    mutable std::vector<engine::Ref<engine::GameObject>> built;
};

class LevelWorld : public GameWorld {
protected:
    static constexpr int kPacks = 7;

    // Start point n stands at (10 n, 0, 5), turned 10 n degrees.
    static engine::Vec3 StartPosition(int n) { return {10.0f * static_cast<float>(n), 0.0f, 5.0f}; }

    // Where the hero stands on the map; he may have fallen a little since he was placed.
    ::testing::AssertionResult HeroStandsOver(const engine::Vec3& point) const {
        // Height is left out because he may be falling. For start point 3 at (30, 0, 5), a hero at
        // (30, -0.2, 5) passes, while one at (30.01, 0, 5) is off by more than 0.001 and fails.
        const engine::Vec3 at = hero->transform().position();
        if (glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(point.x, point.z)) < 1e-3f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "hero at " << at.x << ", " << at.z << " not over " << point.x << ", "
                                             << point.z;
    }

    void BuildLevels(engine::Scene& scene) {
        // Must run first: it creates the hero and the manager that the lines below take pointers
        // from.
        BuildLevel(scene);
        engine::GameObject& object = scene.CreateObject("LevelManager");
        levels = &object.AddComponent<LevelManager>();
        levels->preferences = &progress;
        levels->manager = manager;
        levels->player = &hero->transform();
        // Names count from 1 and indices from 0: n = 2 makes Level3, Start3 and Target3, with the
        // start at (20, 0, 5) turned 20 degrees. Level objects begin switched off, so one that is
        // on later was switched on after the build.
        for (int n = 0; n < kLevelCount; ++n) {
            const std::string number = std::to_string(n + 1);
            levels->levels.push_back(&Object(scene, "Level" + number, false));
            engine::GameObject& point = Object(scene, "Start" + number, true);
            point.transform().SetPosition(StartPosition(n));
            point.transform().SetRotation(engine::EulerToQuat({0.0f, 10.0f * static_cast<float>(n), 0.0f}));
            levels->spawningPoint.push_back(&point.transform());
            levels->levelStuffs.push_back({{&Object(scene, "Target" + number, true).transform()}});
        }
        for (int n = 0; n < kPacks; ++n) {
            // Pack 4 alone begins switched on, so PackOn(4) is true even before the manager has
            // done anything.
            levels->LevelEnviromentPack.push_back(&Object(scene, "Pack" + std::to_string(n), n == 4));
        }
        levels->SwordCase = &Object(scene, "SwordCase", true);
        levels->ninjasword = &Object(scene, "ninjasword", true);
        levels->Swordtakeout = &Object(scene, "Swordtakeout", true);
        levels->Swordtakeout->AddComponent<engine::UiImage>();
        levels->LevelSixPlatform = &Object(scene, "LevelSixPlatform", true);
        levels->gamescore = &Object(scene, "Coins", true).AddComponent<engine::Text>();
        levels->changecamerclor = &manager->mainCamera->AddComponent<engine::Camera>();
        levels->hazard = &hazard;
    }
    void BuildLevels() { BuildLevels(engine.scene()); }

    void DestroyTargets(int level) {
        // Takes a level from 1 to kLevelCount; level 3 reads index 2, and 0 would wrap round to a
        // huge index. Entries that are already empty are skipped.
        for (auto& target : levels->levelStuffs[static_cast<std::size_t>(level - 1)].transforms) {
            if (target) engine.scene().Destroy(target->gameObject());
        }
    }

    bool PackOn(int n) const { return Shown(levels->LevelEnviromentPack[static_cast<std::size_t>(n)]); }
    // A reference to the live settings, so a value read after a frame is the current one.
    engine::RenderSettings& render() { return engine.Service<engine::RenderSystem>().settings(); }

    LevelManager* levels = nullptr;
    CountingTemplate hazard;

private:
    static engine::GameObject& Object(engine::Scene& scene, const std::string& name, bool active) {
        engine::GameObject& object = scene.CreateObject(name);
        object.SetActive(active);
        return object;
    }
};

}  // namespace kurokumo::test
