#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BenchWorld.h"
#include "EngineWorldRun.h"
#include "RawBulletRun.h"

namespace bench {
namespace {

constexpr float kAgreement = 1e-4f;  // m

// Steps both runs side by side and reports the first step where a body drifts apart.
void ExpectRunsAgree(const BenchWorld& world, int steps) {
    ASSERT_TRUE(world.error.empty()) << world.error;
    const auto ours = MakeEngineWorldRun(world);
    const auto raw = MakeRawBulletRun(world);
    const std::vector<engine::Vec3> start = ours->MovingPositions();
    for (int step = 1; step <= steps; ++step) {
        ours->Step();
        raw->Step();
        const std::vector<engine::Vec3> a = ours->MovingPositions();
        const std::vector<engine::Vec3> b = raw->MovingPositions();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_LT(glm::length(a[i] - b[i]), kAgreement) << "body " << i << " at step " << step;
        }
    }
    // Everything that moves did move, so the agreement is not that of two frozen worlds.
    const std::vector<engine::Vec3> end = ours->MovingPositions();
    for (std::size_t i = 0; i < end.size(); ++i) EXPECT_GT(glm::length(end[i] - start[i]), 0.1f) << "body " << i;
}

// Both runs step Bullet by our rules, but the engine builds some bodies twice while its components
// wake, so Bullet's broadphase tree, and with it the order of the contact manifolds, differs from
// the raw run's. Once moving bodies hit each other (the player running into a box, boxes of a pile
// landing on each other) the solver's order shows in the rounding and the runs part; up to there
// (the start, the landings on the floor, the enemies' first moves) they agree.
TEST(BenchRuns, AgreeOnWallsStepsRampAndBoxes) {
    ExpectRunsAgree(ReadBenchWorld(KUROKUMO_TEST_DIR "/small-world.txt"), 38);
}

TEST(BenchRuns, AgreeOnTheSharedWorld) {
    const BenchWorld world = ReadBenchWorld(BenchWorldPath("world-n10.txt"));
    // Outside the layout that keeps the shared worlds beside the repository, there is nothing to
    // compare; .ci/run finds them and sets KUROKUMO_BENCH_WORLDS.
    if (!world.error.empty())
        GTEST_SKIP() << world.error << " (the shared benchmark worlds; set KUROKUMO_BENCH_WORLDS to their folder)";
    ExpectRunsAgree(world, 37);
}

struct ReadCase {
    const char* name;
    const char* text;
    const char* error;  // empty when the file must read
    std::size_t bodies;
};

class ReadBenchWorldTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadBenchWorldTest, ReadsBodiesOrNamesTheLine) {
    const ReadCase& c = GetParam();
    const auto path = std::filesystem::temp_directory_path() / (std::string("bench-world-") + c.name + ".txt");
    std::ofstream(path) << c.text;
    const BenchWorld world = ReadBenchWorld(path.string());
    std::filesystem::remove(path);
    if (*c.error) {
        EXPECT_EQ(world.error, path.string() + c.error);
    } else {
        EXPECT_EQ(world.error, "");
        EXPECT_EQ(world.bodies.size(), c.bodies);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBenchWorldTest,
    testing::Values(
        ReadCase{"comments", "# dump\n\nstatic 0 0 0 1 0 0 0 1 0 0 0 1 1 1 1\nbox 0 1 0 1 0 0 0 1 0 0 0 1 1 1 1 5\n",
                 "", 2},
        ReadCase{"unknown_kind", "# dump\nwall 0 0 0 1 0 0 0 1 0 0 0 1 1 1 1\n", ":2: not a body line", 0},
        ReadCase{"short_box", "box 0 1 0 1 0 0 0 1 0 0 0 1 1 1 1\n", ":1: not a body line", 0},
        ReadCase{"bad_number", "enemy 0 x 0 1 0 0 0 1 0 0 0 1 0.4 1\n", ":1: not a body line", 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ReadBenchWorldTest, MissingFileIsNamed) {
    const BenchWorld world = ReadBenchWorld("/nonexistent/world.txt");
    EXPECT_EQ(world.error, "cannot open /nonexistent/world.txt");
    EXPECT_TRUE(world.bodies.empty());
}

TEST(ReadBenchWorldTest, BasisColumnsBecomeTheRotation) {
    const BenchWorld world = ReadBenchWorld(KUROKUMO_TEST_DIR "/small-world.txt");
    ASSERT_EQ(world.error, "");
    const BenchBody& ramp = world.bodies[3];
    // Its local x axis lies 30° from world x, turned towards -z.
    const engine::Vec3 x = ramp.rotation * engine::kRight;
    EXPECT_NEAR(x.x, 0.8660254f, 1e-5f);
    EXPECT_NEAR(x.z, -0.5f, 1e-5f);
    EXPECT_EQ(world.bodies[7].kind, BenchBody::Kind::Box);
    EXPECT_FLOAT_EQ(world.bodies[7].mass, 5.0f);
}

}  // namespace
}  // namespace bench
