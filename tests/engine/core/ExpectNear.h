/*
 * Compares two vectors axis by axis within a tolerance, so a failure shows which axis is off.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::testing {

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
