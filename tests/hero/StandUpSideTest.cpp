/*
 * Checks which side a lying body gets up from, given the root's forward and the up direction. Each
 * pose is an elevation that the parameterised test turns into forward vectors at several headings;
 * a plain test covers forward equal to up and the event texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "hero/StandUpSide.h"

namespace kurokumo::test {
namespace {

struct LyingCase {
    const char* pose;
    float elevation;  // degrees of the root's forward above the horizontal
    StandUpSide side;
};

// GoogleTest finds this overload by argument lookup, so a failing case is reported by its pose
// instead of its raw bytes.
void PrintTo(const LyingCase& c, std::ostream* out) { *out << c.pose; }

class StandUpSideTest : public ::testing::TestWithParam<LyingCase> {};

TEST_P(StandUpSideTest, SideFollowsWhereTheRootBoneFaces) {
    const LyingCase c = GetParam();
    const float e = glm::radians(c.elevation);
    // Any heading: the side depends only on the elevation.
    for (const float heading : {0.0f, 1.0f, 2.5f, -2.0f}) {
        // Unit length at any heading, with y = sin(e): elevation -10 at heading 0 gives about (0,
        // -0.174, 0.985).
        const engine::Vec3 forward{std::cos(e) * std::sin(heading), std::sin(e), std::cos(e) * std::cos(heading)};
        EXPECT_EQ(SideToStandUpFrom(forward, engine::kUp), c.side) << "heading " << heading;
    }
}

// Half a degree either side pins the switch at -10 degrees, which itself still counts as Back.
INSTANTIATE_TEST_SUITE_P(Poses, StandUpSideTest,
                         ::testing::Values(LyingCase{"on his back", 80.0f, StandUpSide::Back},
                                           LyingCase{"on his side", 0.0f, StandUpSide::Back},
                                           LyingCase{"just above the boundary", -9.5f, StandUpSide::Back},
                                           LyingCase{"at the boundary", -10.0f, StandUpSide::Back},
                                           LyingCase{"just below the boundary", -10.5f, StandUpSide::Front},
                                           LyingCase{"face down", -85.0f, StandUpSide::Front}));

// Straight up leaves forward no horizontal part, hence no heading.
TEST(StandUpSide, ForwardExactlyAlongUpIsOnTheBack) {
    EXPECT_EQ(SideToStandUpFrom(engine::kUp, engine::kUp), StandUpSide::Back);
    EXPECT_EQ(StandUpEventText(StandUpSide::Back), "Back");
    EXPECT_EQ(StandUpEventText(StandUpSide::Front), "Front");
}

}  // namespace
}  // namespace kurokumo::test
