#pragma once
// The game tests' level built in code (a floor, the hero with his health, the game manager) with
// the game's content and components registered, so enemy ninjas can be placed from their
// prefabs; one physics step a frame.
#include <string>

#include "app/ContentSetup.h"
#include "enemies/EnemyNinja.h"
#include "engine/content/Resources.h"
#include "game/GameWorld.h"

namespace kurokumo::test {

class EnemyWorld : public GameWorld {
protected:
    EnemyWorld() {
        const auto error = app::SetUpContent(engine, app::ContentRoot());
        EXPECT_EQ(error.value_or(""), "");
        BuildLevel();
    }

    // The hero standing at `at`, facing +z.
    void PlaceHero(const engine::Vec3& at) { hero->transform().SetPosition(at); }

    // The hero lying in a ragdoll, without the game manager that would end the level for it.
    void LayTheHeroDown() {
        engine.scene().Destroy(manager->gameObject());
        physic->isAlive = false;
    }

    // A ninja from `prefab` ("NinjaEnemy", "NewNinjaEnemy") at `at`, turned `yaw` degrees.
    template <class Kind>
    Kind& AddNinja(const char* prefab, const engine::Vec3& at, float yaw = 0.0f) {
        const engine::Template* source = engine.Service<engine::Resources>().Load(prefab);
        EXPECT_NE(source, nullptr) << prefab;
        engine::GameObject& ninja = engine.scene().Instantiate(*source, at, engine::EulerToQuat({0, yaw, 0}));
        Kind* kind = ninja.GetComponent<Kind>();
        EXPECT_NE(kind, nullptr) << prefab;
        return *kind;
    }

    static float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
        return glm::distance(engine::Vec3(a.x, 0, a.z), engine::Vec3(b.x, 0, b.z));
    }
};

}  // namespace kurokumo::test
