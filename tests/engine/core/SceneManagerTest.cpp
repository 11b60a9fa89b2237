/*
 * Checks loading of scenes that were registered as a name plus a build function, which fills the
 * Scene and returns nullopt, or an error text on failure. LoadNow switches before it returns and
 * hands that error back, while LoadScene takes effect during the next engine.Frame. Each
 * successful build leaves one root object whose name tells which scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    Engine engine;
    SceneManager& scenes = engine.scenes();
    void SetUp() override {
        // Registration order sets the index: MainMenu is 0, LevelSelection 1, GamePlay 2, and
        // Broken comes after them.
        for (const char* name : {"MainMenu", "LevelSelection", "GamePlay"}) {
            // The pointer is captured by copy and points to a string literal, so the builder can
            // run long after this loop has ended.
            scenes.Register(name, [name](Scene& scene) -> std::optional<std::string> {
                scene.CreateObject(std::string(name) + "Root");
                return std::nullopt;
            });
        }
        scenes.Register("Broken", [](Scene&) -> std::optional<std::string> { return "bad content"; });
    }
};

TEST_F(SceneManagerTest, LoadsByNameAndByIndexAtTheEndOfTheFrame) {
    // The result is an optional error, so a false value means the load succeeded.
    ASSERT_FALSE(scenes.LoadNow("MainMenu"));
    EXPECT_EQ(scenes.activeIndex(), 0);
    EXPECT_NE(engine.scene().Find("MainMenuRoot"), nullptr);

    scenes.LoadScene("GamePlay");
    EXPECT_EQ(scenes.activeName(), "MainMenu") << "nothing changes mid-frame";
    engine.Frame(0.02);
    EXPECT_EQ(scenes.activeName(), "GamePlay");
    EXPECT_EQ(engine.scene().Find("MainMenuRoot"), nullptr);
    EXPECT_NE(engine.scene().Find("GamePlayRoot"), nullptr);

    scenes.LoadScene(1);
    engine.Frame(0.02);
    EXPECT_EQ(scenes.activeName(), "LevelSelection");
    EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsWithTheirChildren) {
    ASSERT_FALSE(scenes.LoadNow("MainMenu"));
    GameObject& bridge = engine.scene().CreateObject("AdsBridge");
    GameObject& child = engine.scene().CreateObject("child", &bridge.transform());
    scenes.DontDestroyOnLoad(child);  // keeps the whole tree
    Ref<GameObject> bridgeRef = bridge;
    ASSERT_FALSE(scenes.LoadNow("GamePlay"));
    ASSERT_FALSE(scenes.LoadNow("MainMenu"));
    EXPECT_TRUE(bridgeRef);
    // The three are the bridge, its child and the root of the MainMenu just built; the roots of
    // the earlier loads are gone.
    EXPECT_EQ(engine.scene().objectCount(), 3u);
}

TEST_F(SceneManagerTest, UnknownScenesAndBuildErrorsAreReported) {
    Log::Capture log;
    scenes.LoadScene("Nowhere");
    scenes.LoadScene(9);
    EXPECT_TRUE(log.Contains("'Nowhere' is not in the scene list"));
    EXPECT_TRUE(log.Contains("index 9"));
    ASSERT_FALSE(scenes.LoadNow("MainMenu"));
    EXPECT_EQ(scenes.LoadNow("Broken"), std::optional<std::string>("bad content"));
    EXPECT_EQ(scenes.activeName(), "") << "a failed load leaves no scene active";
    EXPECT_EQ(scenes.activeIndex(), -1);
}

}  // namespace
}  // namespace engine
