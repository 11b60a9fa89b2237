// A scene file names the camera utilities and sets their fields; the pause camera's reversal
// cannot be placed without the spin it reverses.
#include <gtest/gtest.h>

#include "camera/CameraCollision.h"
#include "camera/CameraComponents.h"
#include "camera/CameraShake.h"
#include "camera/PauseCameraRotation.h"
#include "camera/SmoothMouse.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

namespace kurokumo::test {
namespace {

// Loads small scenes written as inline JSON into a real engine and checks what the camera
// components receive. The constructor registers the component types, Load builds the objects, and
// Get then fetches a component by its object's name. One test reads back fields that were set or
// left out, the other expects the load to fail.
class CameraUtilitiesContent : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine is ready although it is
    // declared last. Registration has to precede Load, which looks up the types by name.
    CameraUtilitiesContent() { RegisterCameraComponents(engine.Service<engine::Resources>().registry()); }
    // An empty result means the scene loaded; otherwise it holds the message.
    engine::ReadError Load(const char* text) {
        return engine::LoadSceneText(engine.scene(), engine.Service<engine::Resources>(), "inline.json", text);
    }
    // Call it only after a successful Load and with the name of an object in that scene, since the
    // result of Find is used directly.
    template <class T>
    T& Get(const char* object) {
        T* component = engine.scene().Find(object)->GetComponent<T>();
        EXPECT_NE(component, nullptr) << object;
        return *component;
    }
    engine::Engine engine;
};

TEST_F(CameraUtilitiesContent, ASceneSetsTheirFields) {
    const auto error = Load(R"({ "objects": [
      { "name": "PauseCamera", "components": [
          { "type": "PauseCameraRotation", "Speed": -0.3 },
          { "type": "CameraCollision", "pauseScript": "PauseCamera" } ] },
      { "name": "Shaken", "components": [{ "type": "CameraShake", "bigRadius": 1.5, "smallSpeed": 4 }] },
      { "name": "Look", "components": [{ "type": "SmoothMouse", "axes": "MouseY", "maximumY": 45, "frameCounter": 10 }] }
    ] })");
    // Stops the test here, because the lookups below need the loaded objects.
    ASSERT_FALSE(error) << *error;
    EXPECT_FLOAT_EQ(Get<PauseCameraRotation>("PauseCamera").Speed, -0.3f);
    // The scene gives only an object name, yet the field must end up pointing at the
    // PauseCameraRotation on that object, which here is the collision's own.
    EXPECT_EQ(Get<CameraCollision>("PauseCamera").pauseScript.get(), &Get<PauseCameraRotation>("PauseCamera"));
    EXPECT_FLOAT_EQ(Get<CameraShake>("Shaken").bigRadius, 1.5f);
    EXPECT_FLOAT_EQ(Get<CameraShake>("Shaken").smallSpeed, 4.0f);
    EXPECT_FLOAT_EQ(Get<CameraShake>("Shaken").smallRadius, 0.5f) << "left out, so the default";
    auto& look = Get<SmoothMouse>("Look");
    EXPECT_EQ(look.axes, SmoothMouse::RotationAxes::MouseY);
    EXPECT_FLOAT_EQ(look.maximumY, 45.0f);
    EXPECT_FLOAT_EQ(look.frameCounter, 10.0f);
    // The scene leaves this field out, so 15 is the component's own default.
    EXPECT_FLOAT_EQ(look.sensitivityX, 15.0f);
}

TEST_F(CameraUtilitiesContent, AReversalWithoutItsSpinIsALoadError) {
    const auto error = Load(R"({ "objects": [{ "name": "PauseCamera", "components": [{ "type": "CameraCollision" }] }] })");
    ASSERT_TRUE(error);
    // Looking for the quoted field name ties the failure to the missing reference, so a load that
    // failed for another reason would not pass.
    EXPECT_NE(error->find("'pauseScript'"), std::string::npos) << *error;
}

}  // namespace
}  // namespace kurokumo::test
