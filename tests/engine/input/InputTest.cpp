/*
 * Runs a whole Engine frame by frame on scripted timelines and checks what Input answers. Rig owns
 * the engine and an InputProbe component, which writes down the answers in each FixedUpdate and
 * Update as text made by Describe. The tests then compare those lines with expected ones, or query
 * Input directly after a frame. Sources are added before the first Rig::Frame, so frame 1 of a
 * timeline is the engine's first frame.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TimelineText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using testing::StepsFrom;

// One line per query that answers something, e.g. "W W-down Vertical=1".
std::string Describe(const Input& input) {
    std::ostringstream out;
    // The three flags print independently, so a tap that began and ended within one frame shows as
    // "-down" and "-up" without the bare name.
    const auto control = [&](const std::string& name, bool held, bool down, bool up) {
        if (held) out << name << ' ';
        if (down) out << name << "-down ";
        if (up) out << name << "-up ";
    };
    control("W", input.GetKey(KeyCode::W), input.GetKeyDown(KeyCode::W), input.GetKeyUp(KeyCode::W));
    control("Shift", input.GetKey(KeyCode::LeftShift), input.GetKeyDown(KeyCode::LeftShift),
            input.GetKeyUp(KeyCode::LeftShift));
    // The order of the queries fixes the order of words in every expected line: W, Shift, Jump,
    // Fire1, Pointer, then the axes. A new query has to keep that order or the tables no longer
    // match.
    for (const char* button : {"Jump", "Fire1"}) {
        control(button, input.GetButton(button), input.GetButtonDown(button), input.GetButtonUp(button));
    }
    control("Pointer", input.IsPrimaryPointerHeld(), false, false);
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X"}) {
        // An axis at rest is left out, so a frame without any input gives an empty string.
        if (input.GetAxis(axis) != 0.0f) out << axis << '=' << input.GetAxis(axis) << ' ';
    }
    std::string text = out.str();
    // Every word ends in a space, and the last one is dropped here. The check matters because
    // pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// Writes what the input answers in every fixed step and frame step it gets.
class InputProbe : public Component {
public:
    std::vector<std::string> fixedSteps;  // this frame's
    // Overwritten by each Update and not cleared by Rig::Frame, unlike fixedSteps.
    std::string update;

    void FixedUpdate() override { fixedSteps.push_back(Describe(engine().Service<Input>())); }
    void Update() override { update = Describe(engine().Service<Input>()); }
};

// The engine must stay the first member: members are initialised in the order they are declared,
// and both references are taken from it.
struct Rig {
    Engine engine;
    Input& input = engine.Service<Input>();
    InputProbe& probe = engine.scene().CreateObject("probe").AddComponent<InputProbe>();

    void Frame(double seconds) {
        // Clearing first makes an empty list mean that this frame ran no fixed step.
        probe.fixedSteps.clear();
        engine.Frame(seconds);
    }
};

TEST(Input, ScriptedTimelineAnswersEveryQueryFrameByFrame) {
    Rig rig;
    rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
        { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
        { "frame": 3, "keys": { "W": "up" }, "axes": { "Vertical": 0 }, "buttons": { "Fire1": "tap" } },
        { "frame": 4, "buttons": { "Jump": "down" }, "keys": { "LeftShift": "down" } },
        { "frame": 5, "buttons": { "Jump": "up" }, "axes": { "Horizontal": -0.5 } },
        { "frame": 6, "keys": { "LeftShift": "up" }, "pointer": "down", "axes": { "Mouse X": 2.5 } },
        { "frame": 7, "pointer": "up", "axes": { "Mouse X": 0, "Horizontal": 0 } }
    ] })"));
    // Values hold until a later step changes them: Horizontal is set in frame 5, still reads -0.5
    // in frame 6 and returns to rest in frame 7. The last row lies past the end of the script and
    // must be idle too.
    const std::vector<std::string> expected = {
        "W W-down Vertical=1",
        "W Vertical=1",
        "W-up Fire1-down Fire1-up",
        "Shift Shift-down Jump Jump-down",
        "Shift Jump-up Horizontal=-0.5",
        "Shift-up Pointer Horizontal=-0.5 Mouse X=2.5",
        "",
        "",
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        rig.Frame(0.02);
        EXPECT_EQ(rig.probe.update, expected[frame]) << "frame " << frame + 1;
        // A frame of 0.02 s runs exactly one fixed step, which must see the same input as Update.
        EXPECT_EQ(rig.probe.fixedSteps, std::vector<std::string>{expected[frame]}) << "frame " << frame + 1;
    }
}

TEST(Input, WentDownAndUpHoldForEveryFixedStepOfTheirFrameOnly) {
    Rig rig;
    rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
        { "frame": 1, "keys": { "W": "down" } },
        { "frame": 2, "keys": { "W": "up" } }
    ] })"));
    // Three fixed steps of 0.02 s each in one frame.
    const double threeSteps = 0.06;
    const std::vector<std::vector<std::string>> expected = {
        {"W W-down", "W W-down", "W W-down"},
        {"W-up", "W-up", "W-up"},
        {"", "", ""},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        rig.Frame(threeSteps);
        EXPECT_EQ(rig.probe.fixedSteps, expected[frame]) << "frame " << frame + 1;
        EXPECT_EQ(rig.probe.update, expected[frame].front()) << "frame " << frame + 1;
    }
}

// Above 50 fps many frames run no fixed step; their edges wait for the next step that runs.
struct StepEdgeCase {
    const char* name;
    double frameSeconds;
    // Applies to the first two frames, after which the test sets the scale to 1.
    float timeScale;
    // The length of this list sets how many frames are run, so fixedSteps needs an entry for each
    // of them, empty where no step runs.
    std::vector<std::string> updates;                  // per frame
    std::vector<std::vector<std::string>> fixedSteps;  // per frame
};

class StepEdgeTest : public ::testing::TestWithParam<StepEdgeCase> {};

TEST_P(StepEdgeTest, EdgesOfFramesWithoutAStepReachTheNextStepOnce) {
    const StepEdgeCase c = GetParam();
    Rig rig;
    rig.engine.SetTimeScale(c.timeScale);
    rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
        { "frame": 1, "keys": { "W": "down" } },
        { "frame": 2, "keys": { "W": "up" }, "buttons": { "Fire1": "tap" } }
    ] })"));
    for (std::size_t frame = 0; frame < c.updates.size(); ++frame) {
        // Index 2 is the third frame, so both scripted frames have passed at the case's own time
        // scale. For the cases that already run at 1 this changes nothing.
        if (frame == 2) rig.engine.SetTimeScale(1.0f);
        rig.Frame(c.frameSeconds);
        EXPECT_EQ(rig.probe.update, c.updates[frame]) << "frame " << frame + 1;
        EXPECT_EQ(rig.probe.fixedSteps, c.fixedSteps[frame]) << "frame " << frame + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, StepEdgeTest,
    ::testing::Values(
        // 144 fps: the first step runs in frame 3, the next in frame 6.
        StepEdgeCase{"AboveThePhysicsRate",
                     1.0 / 144.0,
                     1.0f,
                     {"W W-down", "W-up Fire1-down Fire1-up", "", "", "", ""},
                     {{}, {}, {"W-down W-up Fire1-down Fire1-up"}, {}, {}, {""}}},
        // 30 fps: every step of a frame sees that frame's edges, and only those.
        StepEdgeCase{"BelowThePhysicsRate",
                     1.0 / 30.0,
                     1.0f,
                     {"W W-down", "W-up Fire1-down Fire1-up", ""},
                     {{"W W-down"}, {"W-up Fire1-down Fire1-up", "W-up Fire1-down Fire1-up"}, {"", ""}}},
        // What was pressed while the game stood still belongs to the pause, not to the next step.
        StepEdgeCase{"WhileFrozen",
                     1.0 / 144.0,
                     0.0f,
                     {"W W-down", "W-up Fire1-down Fire1-up", "", "", ""},
                     {{}, {}, {}, {}, {""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A mouse axis is scaled by the frame time: a value of 1 reads (1/60) / 0.02 = 0.83 in each frame
// at 60 fps, and sixty of those add up to 50.
TEST(Input, AHeldMouseAxisInATimelineMovesAsFarEverySecondAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        Rig rig;
        rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
            { "frame": 1, "axes": { "Mouse X": 1, "Mouse Y": -2, "Mouse ScrollWheel": 0.5, "Horizontal": 0.5 } }
        ] })"));
        float mouseX = 0.0f, mouseY = 0.0f, wheel = 0.0f;
        // As many frames as the rate has per second, so the sums cover one second of game time.
        for (int frame = 0; frame < fps; ++frame) {
            rig.Frame(1.0 / fps);
            mouseX += rig.input.GetAxis("Mouse X");
            mouseY += rig.input.GetAxis("Mouse Y");
            wheel += rig.input.GetAxis("Mouse ScrollWheel");
            // A stick's deflection is no movement: it reads as set.
            ASSERT_EQ(rig.input.GetAxis("Horizontal"), 0.5f);
        }
        // The value is the movement per 0.02 s: fifty times it in a second.
        EXPECT_NEAR(mouseX, 50.0f, 1e-3f) << fps << " fps";
        EXPECT_NEAR(mouseY, -100.0f, 1e-3f) << fps << " fps";
        EXPECT_NEAR(wheel, 25.0f, 1e-3f) << fps << " fps";
    }
}

// Each source wins one axis: the second has the larger Horizontal (-0.8 against 0.3), the first
// the larger Mouse X (-4 against 1). The sign survives, and the order in which the sources were
// added does not decide.
TEST(Input, SourcesCombineControlsByAnyAndAxesByLargerMagnitude) {
    Rig rig;
    rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
        { "frame": 1, "keys": { "W": "down" }, "axes": { "Horizontal": 0.3, "Mouse X": -4 } }
    ] })"));
    rig.input.AddSource<TimelineSource>(StepsFrom(R"({ "steps": [
        { "frame": 1, "buttons": { "Jump": "tap" }, "axes": { "Horizontal": -0.8, "Mouse X": 1 } }
    ] })"));
    rig.Frame(0.02);
    EXPECT_EQ(rig.probe.update, "W W-down Jump-down Jump-up Horizontal=-0.8 Mouse X=-4");
}

TEST(Input, AnUnknownNameReadsAsRestAndIsReportedOnce) {
    // Declared before the rig, so it exists before the engine is built and outlives it.
    Log::Capture log;
    Rig rig;
    rig.Frame(0.02);
    for (int i = 0; i < 3; ++i) {
        // The missing "t" is what makes this name unknown, so the spelling has to stay.
        EXPECT_EQ(rig.input.GetAxis("Horizonal"), 0.0f);
        EXPECT_FALSE(rig.input.GetButtonDown("Fire3"));
    }
    // Three queries for the same name leave a single message, so a query made every frame does not
    // flood the log.
    EXPECT_EQ(log.Count("Input: no axis named \"Horizonal\""), 1);
    EXPECT_EQ(log.Count("Input: no button named \"Fire3\""), 1);
}

}  // namespace
}  // namespace engine
