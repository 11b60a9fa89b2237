/*
 * Runs JoystickGetAxis in a headless engine fed by scripted timelines and compares its two static
 * values after each frame. The source goes in before the first frame, so step frame numbers match
 * the frames the test runs. The statics outlive an engine, so each test first brings them to a
 * known state itself.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "hero/JoystickGetAxis.h"

namespace kurokumo {
namespace {

// A script that does not parse fails the test here, with the parser's text, but the steps still go
// back to the caller.
std::vector<engine::TimelineStep> Steps(std::string_view json) {
    engine::TimelineParse parsed = engine::ParseTimeline(json, "test.json");
    EXPECT_EQ(parsed.error, "");
    return std::move(parsed.steps);
}

TEST(JoystickGetAxis, CopiesTheMovementAxesEveryFrameIntoValuesSharedByAllInstances) {
    engine::Engine engine;
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(Steps(R"({ "steps": [
        { "frame": 2, "axes": { "Horizontal": -0.25, "Vertical": 1 } },
        { "frame": 3, "axes": { "Horizontal": 0.75 } },
        { "frame": 4, "axes": { "Horizontal": 0, "Vertical": 0 } }
    ] })"));
    JoystickGetAxis::horizontal = JoystickGetAxis::vertical = 9.0f;  // left over from a previous scene
    engine.scene().CreateObject("a").AddComponent<JoystickGetAxis>();
    engine.scene().CreateObject("b").AddComponent<JoystickGetAxis>();

    // Frame 1 has no step, so its zeros show that the 9 was overwritten; frame 3 names only
    // Horizontal, so Vertical holds its 1 from frame 2.
    const std::vector<std::pair<float, float>> expected = {{0.0f, 0.0f}, {-0.25f, 1.0f}, {0.75f, 1.0f}, {0.0f, 0.0f}};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        engine.Frame(0.02);
        EXPECT_EQ(JoystickGetAxis::horizontal, expected[frame].first) << "frame " << frame + 1;
        EXPECT_EQ(JoystickGetAxis::vertical, expected[frame].second) << "frame " << frame + 1;
    }
}

TEST(JoystickGetAxis, AnInactiveComponentLeavesTheValuesAlone) {
    engine::Engine engine;
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(Steps(R"({ "steps": [
        { "frame": 1, "axes": { "Horizontal": 0.5 } },
        { "frame": 2, "axes": { "Horizontal": -1 } }
    ] })"));
    engine::GameObject& object = engine.scene().CreateObject("a");
    object.AddComponent<JoystickGetAxis>();
    engine.Frame(0.02);
    // Frame 2 scripts -1, so a component still copying would replace the 0.5.
    object.SetActive(false);
    engine.Frame(0.02);
    EXPECT_EQ(JoystickGetAxis::horizontal, 0.5f);
}

}  // namespace
}  // namespace kurokumo
