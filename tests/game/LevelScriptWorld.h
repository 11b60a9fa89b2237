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
    engine::GameObject& VolumeAt(const std::string& name, const engine::Vec3& at,
                                 const engine::Vec3& size = engine::Vec3(2.0f)) {
        engine::GameObject& volume = BlockAt(name, at, size);
        volume.GetComponent<engine::BoxCollider>()->isTrigger = true;
        return volume;
    }

    engine::GameObject& BlockAt(const std::string& name, const engine::Vec3& at, const engine::Vec3& size) {
        engine::GameObject& block = engine.scene().CreateObject(name);
        block.transform().SetPosition(at);
        block.AddComponent<engine::BoxCollider>().size = size;
        return block;
    }

    // A volume around the hero's feet, so his capsule is inside it on the next step.
    engine::GameObject& VolumeOnHero(const std::string& name) {
        return VolumeAt(name, hero->transform().position() + engine::Vec3(0, 1, 0));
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
