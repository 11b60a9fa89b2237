#pragma once
// A headless engine with every component library registered against the game's own content
// folder ($KUROKUMO_CONTENT or the source tree's), as the executable sets it up.
#include <gtest/gtest.h>

#include <string>

#include "app/ContentSetup.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

namespace kurokumo::test {

class GameContent : public ::testing::Test {
protected:
    GameContent() {
        const auto error = app::SetUpContent(engine, app::ContentRoot());
        EXPECT_EQ(error.value_or(""), "");
    }

    // A scene file held in the test, read against the real registry and content root.
    engine::ReadError LoadText(const std::string& text) {
        return engine::LoadSceneText(engine.scene(), engine.Service<engine::Resources>(), "inline.json", text);
    }

    engine::Engine engine;
};

}  // namespace kurokumo::test
