#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/ContentSetup.h"
#include "app/HeroTrace.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace app {
namespace {

using nlohmann::json;

class HeroTraceTest : public ::testing::Test {
protected:
    // One file per test process: ctest runs the tests of this fixture side by side.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("kurokumo-trace-" + std::to_string(getpid()) + ".jsonl");
    engine::Engine engine;

    void TearDown() override { std::filesystem::remove(file); }

    std::vector<json> RunPractice(const char* timeline, int frames) {
        EXPECT_FALSE(SetUpContent(engine, ContentRoot()));
        EXPECT_FALSE(engine.Service<HeroTrace>().Open(file.string()));
        EXPECT_FALSE(engine.scenes().LoadNow("Practice"));
        engine::TimelineParse parsed = engine::ParseTimeline(timeline, "trace-test.json");
        EXPECT_EQ(parsed.error, "");
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
        for (int i = 0; i < frames; ++i) engine.Frame(0.02);
        std::ifstream in(file);
        std::vector<json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
};

TEST_F(HeroTraceTest, WritesOneLinePerFrameWithTheHeroAndTheEventsOfThatFrame) {
    const auto lines = RunPractice(R"({ "steps": [ { "frame": 20, "axes": { "Vertical": 1 } },
                                                   { "frame": 40, "buttons": { "Jump": "down" } },
                                                   { "frame": 41, "buttons": { "Jump": "up" } } ] })",
                                   60);
    ASSERT_EQ(lines.size(), 60u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["frame"], static_cast<long>(i) + 1);
        ASSERT_TRUE(lines[i]["hero"].is_object()) << "frame " << i + 1;
    }
    const json& standing = lines[15]["hero"];
    EXPECT_EQ(standing["grounded"], true);
    EXPECT_EQ(standing["moveState"], "Normal");
    EXPECT_EQ(standing["inWater"], false);
    EXPECT_FALSE(standing["clips"].empty());
    EXPECT_EQ(lines[35]["hero"]["mainState"], "Normal") << "the landing from the start point is over";

    // The jump: its event in the frame where the button went down, and the state that follows.
    const json& jumpFrame = lines[39];
    ASSERT_FALSE(jumpFrame["events"].empty());
    EXPECT_EQ(jumpFrame["events"][0]["event"], "doJumpDel");
    EXPECT_EQ(jumpFrame["hero"]["mainState"], "Jumping");
    EXPECT_GT(lines[38]["hero"]["position"][2].get<float>(), lines[18]["hero"]["position"][2].get<float>())
        << "walking forward moves the hero along +z";
}

TEST_F(HeroTraceTest, AnUnwritableFileIsAnError) {
    const auto error = engine.Service<HeroTrace>().Open("/nonexistent-dir/trace.jsonl");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "cannot write the trace file '/nonexistent-dir/trace.jsonl'");
}

}  // namespace
}  // namespace app
