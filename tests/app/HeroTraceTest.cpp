/*
 * Runs the practice scene in this process with scripted input, then reads the trace back as one
 * JSON object per frame. RunPractice does the shared work: it loads the content, opens the trace,
 * loads the scene, lets the test alter it, adds the input and steps the frames. The tests then
 * pick out single lines and compare hero, camera and enemies with what the script did by that
 * frame. Line i describes frame i + 1, which matters whenever an index is set against a step of
 * the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "engine/render/MotionBlur.h"

namespace app {
namespace {

using nlohmann::json;

class HeroTraceTest : public ::testing::Test {
protected:
    // One file per test process: ctest runs the tests of this fixture side by side.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("kurokumo-trace-" + std::to_string(getpid()) + ".jsonl");
    engine::Engine engine;

    // Removing a file that was never written is no error, so this also suits the test that fails
    // to open its trace.
    void TearDown() override { std::filesystem::remove(file); }

    // `loaded` may change the scene before the first frame.
    std::vector<json> RunPractice(const char* timeline, int frames, const std::function<void()>& loaded = {}) {
        // These calls return an optional error, so false means success.
        EXPECT_FALSE(SetUpContent(engine, ContentRoot()));
        EXPECT_FALSE(engine.Service<HeroTrace>().Open(file.string()));
        EXPECT_FALSE(engine.scenes().LoadNow("Practice"));
        if (loaded) loaded();
        engine::TimelineParse parsed = engine::ParseTimeline(timeline, "trace-test.json");
        EXPECT_EQ(parsed.error, "");
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
        // Frames last 0.02 s, so 60 of them are 1.2 s of play; the distances and blur amounts in
        // the tests depend on this step.
        for (int i = 0; i < frames; ++i) engine.Frame(0.02);
        // The engine still has the trace open, so this works only as long as each line reaches the
        // file by the end of its frame.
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
    // Frame 16, four frames before the script pushes forward, so the hero should be standing still
    // on the ground.
    const json& standing = lines[15]["hero"];
    EXPECT_EQ(standing["grounded"], true);
    EXPECT_EQ(standing["moveState"], "Normal");
    EXPECT_EQ(standing["inWater"], false);
    EXPECT_FALSE(standing["clips"].empty());
    EXPECT_EQ(lines[35]["hero"]["mainState"], "Normal") << "the landing from the start point is over";

    // The jump: its event in the frame where the button went down, and the state that follows.
    const json& jumpFrame = lines[39];
    // Must stop the test when the list is empty, since the next line reads its first entry.
    ASSERT_FALSE(jumpFrame["events"].empty());
    EXPECT_EQ(jumpFrame["events"][0]["event"], "doJumpDel");
    EXPECT_EQ(jumpFrame["hero"]["mainState"], "Jumping");
    // Compares frame 39 with frame 19, the last one before the push forward; index 2 of a position
    // is z.
    EXPECT_GT(lines[38]["hero"]["position"][2].get<float>(), lines[18]["hero"]["position"][2].get<float>())
        << "walking forward moves the hero along +z";
}

TEST_F(HeroTraceTest, FollowsTheCameraItsModeAndItsSprintBlur) {
    // The blur component is added here with an amount of 0, so any blur in the trace has risen
    // during the run.
    const auto lines = RunPractice(R"({ "steps": [ { "frame": 10, "keys": { "LeftShift": "down" }, "axes": { "Vertical": 1 } },
                                                   { "frame": 70, "keys": { "Alpha1": "tap" } } ] })",
                                   80, [this] { engine.scene().Find("Main Camera")->AddComponent<engine::MotionBlur>().blurAmount = 0.0f; });
    ASSERT_EQ(lines.size(), 80u);
    const json& behind = lines[5]["camera"];
    ASSERT_TRUE(behind.is_object());
    EXPECT_EQ(behind["mode"], "ThirdPerson");
    EXPECT_FLOAT_EQ(behind["fieldOfView"].get<float>(), 60.0f) << "the scene's own until a mode key";
    EXPECT_EQ(behind["blurAmount"], 0.0f);
    // The hero faces +z, so a camera behind him has the smaller z.
    EXPECT_LT(behind["position"][2].get<float>(), lines[5]["hero"]["position"][2].get<float>()) << "behind the hero";
    EXPECT_GT(behind["pitch"].get<float>(), 0.0f) << "looking down at him";

    const json& sprinting = lines[68]["camera"];
    // Index 68 is frame 69, so the sprint has lasted 60 frames, 10 to 69. At 0.5 per second that
    // gives 0.5 * 60 * 0.02 = 0.6, and the tolerance is just over one frame's step of 0.01.
    EXPECT_NEAR(sprinting["blurAmount"].get<float>(), 0.5f * 60 * 0.02f, 0.011f) << "rising from frame 10 on";
    // Frame 71, one after the mode key is tapped in frame 70, which gives the camera a frame to
    // take up the new mode.
    const json& firstPerson = lines[70]["camera"];
    EXPECT_EQ(firstPerson["mode"], "FirstPerson");
    EXPECT_FLOAT_EQ(firstPerson["fieldOfView"].get<float>(), 80.0f);
    EXPECT_NEAR(firstPerson["yaw"].get<float>(), lines[70]["hero"]["yaw"].get<float>(), 0.01f);
}

TEST_F(HeroTraceTest, ListsEachEnemyNinjaWithWhatItDoes) {
    // The practice level's first ninja put where it sees the hero and runs at him.
    const auto lines = RunPractice(R"({ "steps": [] })", 40, [this] {
        // Six units ahead of the hero at the origin. The move happens before the first frame, so
        // the ninja never acts from its usual place.
        engine.scene().Find("Ninja")->transform().SetPosition({0, 0, 6});
    });
    ASSERT_EQ(lines.size(), 40u);
    const json& enemies = lines[39]["enemies"];
    ASSERT_TRUE(enemies.is_array());
    const auto chaser = std::find_if(enemies.begin(), enemies.end(), [](const json& e) { return e["name"] == "Ninja"; });
    // Ends the test if no such ninja is listed, because the iterator is dereferenced from here on.
    ASSERT_NE(chaser, enemies.end());
    EXPECT_EQ((*chaser)["kind"], "NinjaAI");
    EXPECT_EQ((*chaser)["alive"], true);
    EXPECT_EQ((*chaser)["health"], 100.0f);
    EXPECT_EQ((*chaser)["clip"], "Run");
    const json& v = (*chaser)["velocity"];
    // Only x and z count towards the running speed; y is left out so that vertical motion can't
    // disturb it.
    EXPECT_NEAR(std::hypot(v[0].get<float>(), v[2].get<float>()), 3.0f, 0.1f);
    // 40 frames are 0.8 s, enough for 2.4 units at speed 3. Getting from 6 to below 5 takes a
    // third of a second, which leaves time to notice the hero and set off.
    EXPECT_LT((*chaser)["position"][2].get<float>(), 5.0f) << "closing in on the hero at the origin";
}

TEST_F(HeroTraceTest, AnUnwritableFileIsAnError) {
    // The directory doesn't exist, so the file can't be created. The failure must come back from
    // Open itself, before any frame is run, and name the path.
    const auto error = engine.Service<HeroTrace>().Open("/nonexistent-dir/trace.jsonl");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "cannot write the trace file '/nonexistent-dir/trace.jsonl'");
}

}  // namespace
}  // namespace app
