#pragma once
// The game world with helpers for the level scripts: a trigger volume or a solid block placed on
// the hero, and a stranger that is not the hero.
#include <string>

#include "GameWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo::test {

class LevelScriptWorld : public GameWorld {
protected:
    // A volume around the hero's feet, so his capsule is inside it on the next step.
    engine::GameObject& VolumeOnHero(const std::string& name) {
        engine::GameObject& volume = engine.scene().CreateObject(name);
        volume.transform().SetPosition(hero->transform().position() + engine::Vec3(0, 1, 0));
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        return volume;
    }

    // A falling body elsewhere, tagged as anything but the hero.
    engine::GameObject& Stranger(const engine::Vec3& at) {
        engine::GameObject& stranger = engine.scene().CreateObject("Crate");
        stranger.transform().SetPosition(at);
        stranger.AddComponent<engine::Rigidbody>();
        stranger.AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        return stranger;
    }
};

}  // namespace kurokumo::test
