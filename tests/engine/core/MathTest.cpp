#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine {
namespace {

TEST(Math, LerpClampsItsParameter) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
}

}  // namespace
}  // namespace engine
