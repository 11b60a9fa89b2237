/*
 * Checks Random and PerlinNoise mainly through properties: repeatability, bounds, coverage and
 * smoothness. Random carries state, so its tests draw repeatedly from one object, while
 * PerlinNoise is called as a plain function of x and y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/PerlinNoise.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Value();
        EXPECT_EQ(x, b.Value());
        // The |= operator does not short-circuit, so c is drawn on every pass and stays in step
        // with a and b.
        differs |= x != c.Value();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(7);
    bool sawMin = false;
    bool sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const float f = random.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        const int n = random.Range(1, 4);
        EXPECT_GE(n, 1);
        EXPECT_LT(n, 4) << "the upper bound of an int range is exclusive";
        sawMin |= n == 1;
        sawMaxMinusOne |= n == 3;
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed int range gives back its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(PerlinNoise, StaysInZeroToOneAndVariesSmoothly) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 40; ++j) {
            // Here x runs from -20 to about 49, so negative coordinates are covered too.
            const float x = static_cast<float>(i) * 0.173f - 20.0f;
            const float y = static_cast<float>(j) * 0.311f;
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // A step of 0.001 may move the result by less than 0.01, so a jump at a sampled point
            // would fail.
            EXPECT_LT(std::abs(PerlinNoise(x + 0.001f, y) - n), 0.01f);
        }
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    EXPECT_EQ(PerlinNoise(3.3f, 1.7f), PerlinNoise(3.3f, 1.7f));
    EXPECT_FLOAT_EQ(PerlinNoise(2.0f, 5.0f), 0.5f) << "whole-number points sit on the zero crossing";
}

}  // namespace
}  // namespace engine
