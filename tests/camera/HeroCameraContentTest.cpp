// A scene file sets the camera's fields by name.
#include <gtest/gtest.h>

#include "camera/CameraComponents.h"
#include "camera/HeroCamera.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

namespace kurokumo::test {
namespace {

// Loads a small scene from inline JSON and reads the HeroCamera back off the "_Ninja" object. The
// camera types are registered first, then the text is loaded, then each field is compared with its
// JSON value. It covers plain numbers, an enum written as text, references written as object names
// or paths, and a field the scene leaves out.
TEST(HeroCameraContent, ASceneSetsItsFields) {
    engine::Engine engine;
    engine::Resources& resources = engine.Service<engine::Resources>();
    RegisterCameraComponents(resources.registry());
    const engine::ReadError error = engine::LoadSceneText(engine.scene(), resources, "inline.json", R"({
      "objects": [
        { "name": "Main Camera" },
        {
          "name": "_Ninja",
          "children": [{ "name": "Bip01 Head" }],
          "components": [{
            "type": "HeroCamera", "collisionLayers": 1, "heroDistance": 4.5, "zoomRate": 150,
            "camState": "Orbit", "cam": "Main Camera", "headBone": "_Ninja/Bip01 Head"
          }]
        }
      ]
    })");
    // Stops the test here on a load error, because the lines below dereference what Find returns.
    ASSERT_FALSE(error) << *error;
    const HeroCamera* heroCamera = engine.scene().Find("_Ninja")->GetComponent<HeroCamera>();
    ASSERT_NE(heroCamera, nullptr);
    EXPECT_EQ(heroCamera->collisionLayers, 1u);
    EXPECT_FLOAT_EQ(heroCamera->heroDistance, 4.5f);
    EXPECT_EQ(heroCamera->zoomRate, 150);
    EXPECT_EQ(heroCamera->camState, CameraState::Orbit);
    // The JSON gives only an object name; the field ends up pointing at that object's transform,
    // so addresses are compared, not positions.
    EXPECT_EQ(heroCamera->cam.get(), &engine.scene().Find("Main Camera")->transform());
    ASSERT_TRUE(heroCamera->headBone);
    EXPECT_EQ(heroCamera->headBone->gameObject().name(), "Bip01 Head");
    EXPECT_FLOAT_EQ(heroCamera->minDistance, 2.0f);  // left out, so the default
}

}  // namespace
}  // namespace kurokumo::test
