#include <gtest/gtest.h>

#include <cmath>

#include "ExpectNear.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Math, LerpClampsItsParameter) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    ExpectNear(Lerp(Vec3(0.0f), Vec3(2.0f, 4.0f, -6.0f), 1.5f), {2.0f, 4.0f, -6.0f});
}

TEST(Math, TwoDecimalEqualityComparesPrintedText) {
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.0f, 1.004f, true},    {1.0f, 1.006f, false}, {0.0f, -0.004f, false},  // "-0.00" vs "0.00"
        {2.345f, 2.345f, true},  {-3.1f, -3.1f, true},   {10.0f, 10.01f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(EqualsTwoDecimals(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Math, EulerAnglesRotateZThenXThenY) {
    // Yaw 90 turns forward to the right; pitch 90 turns forward to down.
    ExpectNear(EulerToQuat({0, 90, 0}) * kForward, kRight);
    ExpectNear(EulerToQuat({90, 0, 0}) * kForward, -kUp);
    ExpectNear(EulerToQuat({0, 0, 90}) * kRight, kUp);
    // Roll happens first: with roll 90 then yaw 90, right goes up and stays up.
    ExpectNear(EulerToQuat({0, 90, 90}) * kRight, kUp);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 225}, {0, 0, 0}};
    for (const Vec3& angles : cases) {
        const Vec3 back = QuatToEuler(EulerToQuat(angles));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        EXPECT_LT(Angle(EulerToQuat(back), EulerToQuat(angles)), 0.01f) << angles.x << "," << angles.y;
    }
    // Negative input comes back in range.
    ExpectNear(QuatToEuler(EulerToQuat({0, -90, 0})), {0, 270, 0}, 1e-3f);
    // Straight down is gimbal lock; the rotation must still survive the trip.
    EXPECT_LT(Angle(EulerToQuat(QuatToEuler(EulerToQuat({90, 30, 0}))), EulerToQuat({90, 30, 0})), 0.01f);
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    const Quat q = LookRotation({1, 0, 1});
    ExpectNear(q * kForward, glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(q * kUp, kUp);
    // Looking straight up still gives a valid rotation.
    ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST(Math, AnglesAndDeltaAngles) {
    EXPECT_NEAR(Angle(kForward, kRight), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(kForward, -kForward), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Angle(Vec3(0.0f), kForward), 0.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
}

}  // namespace
}  // namespace engine
