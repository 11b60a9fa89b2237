// Smoothed mouse look: the turn follows the mean of the recent raw totals, building up over the
// first frames; limits clamp the view but never the totals; angles wrap by 360 before the clamp.
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedInput.h"
#include "camera/SmoothMouse.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

struct ClampCase {
    float angle, min, max, expected;
};

// The cases pin down that the remainder keeps its sign. -1000 leaves -280, which clamps to -60,
// whereas a wrap to the nearest half turn would give 80 and clamp to 60. 400 becomes 40 first, so
// it never meets the limit.
TEST(SmoothMouseClampAngle, WrapsByTheRemainderOf360ThenClamps) {
    const ClampCase cases[] = {
        {370, -360, 360, 10},   {-370, -360, 360, -10}, {720, -360, 360, 0},  {-359, -360, 360, -359},
        {45, -60, 60, 45},      {100, -60, 60, 60},     {-100, -60, 60, -60}, {400, -60, 60, 40},
        {-1000, -60, 60, -60},
    };
    for (const ClampCase& c : cases) {
        EXPECT_FLOAT_EQ(SmoothMouse::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle << " in " << c.min << ".." << c.max;
    }
}

class SmoothMouseTest : public ::testing::Test {
protected:
    // The settings are written before the first frame runs. A window of n averages n - 1 totals,
    // so 20 holds 19 values and 2 holds one, which removes the lag.
    SmoothMouse& Look(SmoothMouse::RotationAxes axes, float window) {
        auto& look = viewer.AddComponent<SmoothMouse>();
        look.axes = axes;
        look.frameCounter = window;
        return look;
    }
    // The axes are set once and keep their value, so each of the `count` frames adds the same
    // movement to the totals.
    void Frames(int count, float mouseX, float mouseY) {
        input.SetAxis("Mouse X", mouseX);
        input.SetAxis("Mouse Y", mouseY);
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60.0);
    }
    // Degrees; yaw turns right, pitch looks up.
    float Yaw() const {
        // Read back from the forward direction: 0 is +z, 90 is +x, and the result stays within
        // -180..180.
        const Vec3 f = viewer.transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    float Pitch() const { return glm::degrees(std::asin(viewer.transform().forward().y)); }

    // Must stay the first member: the two references below are initialised from it in declaration
    // order.
    engine::Engine engine;
    ScriptedInput& input = engine.Service<engine::Input>().AddSource<ScriptedInput>();
    engine::GameObject& viewer = engine.scene().CreateObject("Viewer");
};

TEST_F(SmoothMouseTest, TheSmoothingBuildsUpOverTheFirstFramesThenAveragesTheLast19) {
    Look(SmoothMouse::RotationAxes::MouseXAndY, 20);
    // 0.1 units a frame at 15 degrees a unit: totals of 1.5, 3, 4.5, ... degrees.
    Frames(1, 0.1f, 0.0f);
    EXPECT_NEAR(Yaw(), 1.5f, 1e-3f) << "one value";
    Frames(3, 0.1f, 0.0f);
    EXPECT_NEAR(Yaw(), (1.5f + 3 + 4.5f + 6) / 4, 1e-3f);
    Frames(15, 0.1f, 0.0f);
    EXPECT_NEAR(Yaw(), 1.5f * 10, 1e-3f) << "19 values: the mean of 1..19 steps";
    Frames(1, 0.1f, 0.0f);
    EXPECT_NEAR(Yaw(), 1.5f * 11, 1e-3f) << "the window holds 19: the oldest went";

    // 18 still frames are enough because frame 20 already stored the final total of 30 degrees.
    // With it the window holds 19 equal values.
    Frames(18, 0.0f, 0.0f);
    EXPECT_NEAR(Yaw(), 1.5f * 20, 1e-3f) << "still mice: it settles on the total";
    EXPECT_NEAR(Pitch(), 0.0f, 1e-3f);
}

TEST_F(SmoothMouseTest, APitchDrivenPastItsLimitStaysThereUntilTheMouseComesAllTheWayBack) {
    Look(SmoothMouse::RotationAxes::MouseY, 2);  // a window of one value: no smoothing
    Frames(14, 0.0f, 1.0f);                      // a raw total of 210
    EXPECT_NEAR(Pitch(), 60.0f, 1e-3f);
    Frames(10, 0.0f, -1.0f);  // back to 60
    EXPECT_NEAR(Pitch(), 60.0f, 1e-3f) << "150 degrees back and still at the limit";
    // The total falls to 210 - 11 * 15 = 45, the first value under the limit. Had the total itself
    // been clamped at 60, the very first frame back would have shown 45.
    Frames(1, 0.0f, -1.0f);
    EXPECT_NEAR(Pitch(), 45.0f, 1e-3f);
}

TEST_F(SmoothMouseTest, EachSingleAxisModeTurnsOnlyItsAxis) {
    Look(SmoothMouse::RotationAxes::MouseX, 2);
    Frames(2, 1.0f, 1.0f);
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-3f);

    viewer.GetComponent<SmoothMouse>()->axes = SmoothMouse::RotationAxes::MouseY;
    Frames(2, 1.0f, 1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "the yaw goes back to the start pose";
    // 30 and not 60: the upward movement of the two frames in MouseX mode was not added to the
    // pitch total.
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f);
}

TEST_F(SmoothMouseTest, TurnsFromItsStartPoseAndWrapsTheYawBy360) {
    // Turned before any frame runs, so that this is the pose the look starts from.
    viewer.transform().SetLocalEulerAngles({0, 90, 0});
    auto& body = viewer.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    auto& look = Look(SmoothMouse::RotationAxes::MouseX, 2);
    // One degree a unit, so the axis values below read directly as degrees.
    look.sensitivityX = 1.0f;
    Frames(1, 370.0f, 0.0f);
    EXPECT_TRUE(body.freezeRotation) << "the body no longer turns by itself";
    EXPECT_NEAR(Yaw(), 100.0f, 1e-3f) << "370 wraps to 10, on top of the start's 90";
    // The raw total goes from 370 to 370 - 740 = -370, and its remainder of -10 is added to the
    // start's 90.
    Frames(1, -740.0f, 0.0f);
    EXPECT_NEAR(Yaw(), 80.0f, 1e-3f) << "-370 wraps to -10";
}

TEST_F(SmoothMouseTest, AWindowOfOneFrameOrLessFollowsTheRawTotal) {
    Look(SmoothMouse::RotationAxes::MouseX, 0);
    Frames(3, 1.0f, 0.0f);
    // Three frames of 15 degrees. A mean of the three totals would lag behind at 30.
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    // A mean over no values would be 0 / 0, and that NaN would spread into the rotation.
    EXPECT_FALSE(std::isnan(viewer.transform().rotation().w));
}

}  // namespace
}  // namespace kurokumo::test
