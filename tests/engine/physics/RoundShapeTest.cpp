// The closed forms that let queries settle sphere and capsule pairs without Bullet, held against
// brute-force sampling.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/RoundShape.h"

namespace engine::test {
namespace {

// Both ends are included by the loops below, so a segment is cut into this many steps and has one
// more sample point than that.
constexpr int kSamples = 2000;

btVector3 At(const btVector3& a, const btVector3& b, int i) { return a.lerp(b, btScalar(i) / kSamples); }

// Takes every tenth sample, so 201 points on each segment and 40401 pairs. The radii come off only
// after the nearest pair of axis points is known, so overlapping shapes give a negative gap.
btScalar SampledGap(const RoundShape& first, const RoundShape& second) {
    btScalar nearest = BT_LARGE_FLOAT;
    for (int i = 0; i <= kSamples; i += 10) {
        for (int j = 0; j <= kSamples; j += 10) {
            nearest = std::min(nearest, At(first.a, first.b, i).distance(At(second.a, second.b, j)));
        }
    }
    return nearest - first.radius - second.radius;
}

// Slides the shape along the motion without turning it and keeps the smallest Gap on the way. It
// relies on Gap itself, so its result is only as good as what GapMatchesSampling establishes.
btScalar SampledSweptGap(const RoundShape& moving, const btVector3& motion, const RoundShape& other) {
    btScalar nearest = BT_LARGE_FLOAT;
    for (int i = 0; i <= kSamples; ++i) {
        const btVector3 offset = motion * (btScalar(i) / kSamples);
        nearest = std::min(nearest, Gap({moving.a + offset, moving.b + offset, moving.radius}, other));
    }
    return nearest;
}

struct RoundCase {
    const char* name;
    RoundShape moving;
    btVector3 motion;
    RoundShape other;
};

// GoogleTest prints the parameter through this operator, so a failure shows the case name.
std::ostream& operator<<(std::ostream& out, const RoundCase& c) { return out << c.name; }

class RoundShapeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundShapeTest, GapMatchesSampling) {
    const RoundCase& c = GetParam();
    // Sampled on a grid, so it may come out a little large, never small.
    EXPECT_LE(Gap(c.moving, c.other), SampledGap(c.moving, c.other) + 1e-5f);
    // The longest axis here, about 3.74, is sampled every 0.019, so the nearest sample is at most
    // about 0.01 off along it. The other axis adds less, which keeps the sum under this tolerance.
    EXPECT_NEAR(Gap(c.moving, c.other), SampledGap(c.moving, c.other), 2e-2f);
}

TEST_P(RoundShapeTest, SweptGapIsTheSmallestGapAlongTheMotion) {
    const RoundCase& c = GetParam();
    const btScalar sampled = SampledSweptGap(c.moving, c.motion, c.other);
    // Never above the truth: a query passes over what lies beyond this gap.
    EXPECT_LE(SweptGap(c.moving, c.motion, c.other), sampled + 1e-5f);
    // The gap cannot change faster than the shape moves. The longest motion, (4, 1, 4), is about
    // 5.74 long, so its steps are 0.0029 and the nearest sample is within 0.0015.
    EXPECT_NEAR(SweptGap(c.moving, c.motion, c.other), sampled, 2e-3f);
}

const btVector3 kUpright(0, 0.5f, 0);

RoundShape Upright(const btVector3& centre, btScalar radius) { return {centre - kUpright, centre + kUpright, radius}; }
// Equal ends make the segment a point, which exercises the zero-length axis in the closed forms.
RoundShape Ball(const btVector3& centre, btScalar radius) { return {centre, centre, radius}; }

// Names become part of the test names, so they must be unique and hold only letters, digits and
// underscores. For BesideAnUprightCapsule the axes pass 1 apart, so the smallest gap is 1 - 0.4 -
// 0.4 = 0.2; HeadOnIntoACapsule crosses the other axis and reaches -0.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundShapeTest,
    ::testing::Values(
        RoundCase{"BesideAnUprightCapsule", Upright({-2, 1, 0}, 0.4f), {4, 0, 0}, Upright({0, 1, 1}, 0.4f)},
        RoundCase{"HeadOnIntoACapsule", Upright({-2, 1, 0}, 0.4f), {3, 0, 0}, Upright({0, 1, 0}, 0.4f)},
        RoundCase{"AboveTheOthersTop", Upright({-2, 3, 0.2f}, 0.4f), {4, 0, 0}, Upright({0, 1, 0}, 0.4f)},
        RoundCase{"FallingOntoALyingCapsule", Upright({0.3f, 4, 0}, 0.3f), {0, -3, 0}, {{-1, 1, 0}, {1, 1, 0}, 0.3f}},
        RoundCase{"LyingCapsulePassingUnderAHangingOne", {{-1, 1, 0}, {1, 1, 0}, 0.3f}, {0, 0, 4},
                  Upright({0.2f, 2.6f, 2}, 0.3f)},
        RoundCase{"BallOnADiagonalPastASkewSegment", Ball({-2, 0, -2}, 0.5f), {4, 1, 4}, {{1, -1, 0}, {-1, 2, 1}, 0.2f}},
        RoundCase{"AlongItsOwnAxisTowardsABall", Upright({0, 0, 0}, 0.3f), {0, 3, 0}, Ball({0.1f, 4, 0}, 0.5f)},
        RoundCase{"StandingStill", Upright({0, 0, 0}, 0.3f), {0, 0, 0}, Upright({1, 0.7f, 0}, 0.3f)},
        RoundCase{"SkewSegmentPiercingThePath", {{0, 0, 0}, {0, 1, 0}, 0.1f}, {2, 0, 0}, {{1, 0.5f, -1}, {1.2f, 0.6f, 1}, 0.1f}},
        RoundCase{"EndHoveringOverThePath", {{0, 0, 0}, {2, 0, 0}, 0.1f}, {0, 0, 2}, {{1, 0.5f, 1}, {1.5f, 3, 1.2f}, 0.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
