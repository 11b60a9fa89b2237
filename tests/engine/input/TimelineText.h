#pragma once
// Builds a timeline source from JSON text written inside a test.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace engine::testing {

inline std::vector<TimelineStep> StepsFrom(std::string_view json) {
    TimelineParse parsed = ParseTimeline(json, "test.json");
    EXPECT_EQ(parsed.error, "");
    return std::move(parsed.steps);
}

}  // namespace engine::testing
