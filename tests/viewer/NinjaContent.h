#pragma once
// A headless engine reading the game's content folder, with the component libraries a ninja's
// body and the clip viewer need.
#include <gtest/gtest.h>

#include <string>

#include "combat/CombatRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "hero/HeroRegistration.h"
#include "viewer/ViewerRegistration.h"

namespace kurokumo::test {

inline const std::string kContent = KUROKUMO_SOURCE_DIR "/content";

class NinjaContent : public ::testing::Test {
protected:
    NinjaContent() {
        engine::Resources& resources = engine.Service<engine::Resources>();
        resources.SetContentRoot(kContent);
        engine::RegisterAnimComponents(resources.registry(), engine);
        engine::RegisterRenderComponents(resources.registry());
        RegisterViewerComponents(resources.registry());
        // The swords carry their trails and the hand swords their cutting edge.
        engine::RegisterPhysicsComponents(resources.registry());
        RegisterHeroComponents(resources.registry());
        RegisterCombatComponents(resources.registry());
    }

    engine::ReadError LoadText(std::string_view text) {
        return engine::LoadSceneText(engine.scene(), engine.Service<engine::Resources>(), "test.json", text);
    }

    // An object "Ninja" at the origin holding a copy of the body template `body`; null if it fails.
    engine::GameObject* LoadNinja(const std::string& body) {
        const auto error = LoadText(R"({ "objects": [ { "name": "Ninja", "children": [ { "prefab": ")" + body + R"(" } ] } ] })");
        EXPECT_EQ(error.value_or(""), "");
        return error ? nullptr : engine.scene().Find("Ninja");
    }

    engine::Engine engine;
};

}  // namespace kurokumo::test
