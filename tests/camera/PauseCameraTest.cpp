// The pause camera: a spin about its own up axis on real time, the same at any frame rate and
// while the game is frozen, reversed by each trigger wall it enters.
#include <gtest/gtest.h>

#include "camera/CameraCollision.h"
#include "camera/PauseCameraRotation.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

// The camera's heading in degrees, -180..180.
float Heading(const engine::GameObject& camera) {
    // Measured from +z towards +x, so a forward of (1, 0, 0) gives 90. The y part is left out,
    // which means a tilt alone does not change the heading.
    const Vec3 forward = camera.transform().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// One frame rate paired with a time scale; a scale of 0 stands for the frozen game.
struct SpinCase {
    double fps;
    float timeScale;
};

class PauseSpin : public ::testing::TestWithParam<SpinCase> {};

// Speed counts degrees per 1/60 s, so 0.5 makes 30 degrees in a second: 30 frames of 1 degree or
// 120 frames of 0.25. The result must be the same at time scale 0, because the spin runs on real
// time.
TEST_P(PauseSpin, TurnsTheSameAngleInASecondOfRealTime) {
    engine::Engine engine;
    engine::GameObject& camera = engine.scene().CreateObject("PauseCamera");
    camera.AddComponent<PauseCameraRotation>().Speed = 0.5f;
    engine.SetTimeScale(GetParam().timeScale);
    const int frames = static_cast<int>(GetParam().fps);
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / GetParam().fps);
    EXPECT_NEAR(Heading(camera), 30.0f, 0.01f) << "0.5 degrees a frame at 60 fps";
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndPause, PauseSpin,
                         ::testing::Values(SpinCase{30, 1}, SpinCase{60, 1}, SpinCase{90, 1}, SpinCase{120, 1},
                                           SpinCase{144, 1}, SpinCase{30, 0}, SpinCase{144, 0}));

// A speed of -1.5 turns the camera 1.5 × 60 = 90 degrees in one second. Turning about its own up
// axis leaves that axis where it is and swings forward at a right angle to it; a spin about world
// up would carry the tilted up vector round with it. Angle has no sign here, so the direction is
// not checked.
TEST(PauseCameraRotation, TurnsAboutItsOwnUpAxisSoATiltedCameraKeepsItsTilt) {
    engine::Engine engine;
    engine::GameObject& camera = engine.scene().CreateObject("PauseCamera");
    camera.transform().SetEulerAngles({25, 0, 0});
    camera.AddComponent<PauseCameraRotation>().Speed = -1.5f;
    const Vec3 up = camera.transform().up();
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_LT(glm::distance(camera.transform().up(), up), 1e-4f);
    EXPECT_NEAR(engine::Angle(camera.transform().forward(), engine::EulerToQuat({25, 0, 0}) * engine::kForward), 90.0f, 0.05f);
}

// A pause camera with a trigger sphere, moved by the test through two trigger walls.
class PauseCameraWalls : public ::testing::Test {
protected:
    // The walls are 1 m thick, spanning x = 2.5 to 3.5 and 5.5 to 6.5. With its 0.2 m sphere the
    // camera touches the first from x = 2.3 and is clear of it beyond 3.7.
    PauseCameraWalls() {
        for (const float x : {3.0f, 6.0f}) {
            engine::GameObject& wall = engine.scene().CreateObject("Wall");
            wall.transform().SetPosition({x, 0, 0});
            auto& box = wall.AddComponent<engine::BoxCollider>();
            box.size = {1, 4, 4};
            box.isTrigger = true;
        }
        // Kinematic, so that gravity and contacts do not move the camera and its position is left
        // to MoveTo.
        camera.AddComponent<engine::Rigidbody>().isKinematic = true;
        camera.AddComponent<engine::SphereCollider>().radius = 0.2f;
        spin.Speed = 0.5f;
        // The wall handler reverses the spin through this reference, so it has to be linked before
        // the first wall is reached.
        bounce.pauseScript = spin;
    }
    // Moves the camera along x in 0.25 m steps, one physics step each.
    void MoveTo(float x) {
        while (camera.transform().position().x < x) {
            // World space is needed because the camera spins while it moves; steps along its own x
            // axis would curve away from the walls. A step of 0.25 m is also shorter than a wall
            // is thick, so none is jumped over.
            camera.transform().Translate({0.25f, 0, 0}, engine::Space::World);
            engine.Frame(0.02);
        }
    }

    engine::Engine engine;
    // The order of these members matters: the object comes from the engine's scene, and the two
    // components below are added to it before the constructor body runs.
    engine::GameObject& camera = engine.scene().CreateObject("PauseCamera");
    PauseCameraRotation& spin = camera.AddComponent<PauseCameraRotation>();
    CameraCollision& bounce = camera.AddComponent<CameraCollision>();
};

// The stops lie before the first wall, inside it, between the walls and inside the second. Speed
// goes 0.5, -0.5, -0.5, 0.5, and isLeft flips with each entry, so it is true after one wall and
// false again after two.
TEST_F(PauseCameraWalls, EachWallReversesTheSpinSoTwoLeaveItAsItStarted) {
    MoveTo(1.0f);
    EXPECT_FLOAT_EQ(spin.Speed, 0.5f);
    MoveTo(3.0f);
    EXPECT_FLOAT_EQ(spin.Speed, -0.5f);
    EXPECT_TRUE(bounce.isLeft);
    MoveTo(4.5f);
    EXPECT_FLOAT_EQ(spin.Speed, -0.5f) << "leaving a wall changes nothing";
    MoveTo(6.0f);
    EXPECT_FLOAT_EQ(spin.Speed, 0.5f);
    EXPECT_FALSE(bounce.isLeft);
}

// Reversing zero gives zero: even -0.0f compares equal to 0.0f, so the check holds after both
// walls.
TEST_F(PauseCameraWalls, AStillCameraNeverTurnsWhateverTheWalls) {
    spin.Speed = 0.0f;
    const float heading = Heading(camera);
    MoveTo(6.0f);
    EXPECT_EQ(spin.Speed, 0.0f);
    EXPECT_FLOAT_EQ(Heading(camera), heading);
}

}  // namespace
}  // namespace kurokumo::test
