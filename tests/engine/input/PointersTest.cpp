// Pointers go to the listener that took their press until released, and a timeline's touches
// play by its own frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimelineText.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/input/TouchInput.h"

namespace engine {
namespace {

// Takes presses on the left half of the screen and writes down everything it hears.
class LeftHalf : public PointerListener {
public:
    // The answer matters for a press, where it decides who owns the pointer. A move at x = 0.9
    // gets false from here and still goes on reaching this listener.
    bool OnPointer(const PointerEvent& event) override {
        heard.push_back(event);
        return event.position.x < 0.5f;
    }
    std::vector<PointerEvent> heard;
};

class PointersTest : public ::testing::Test {
protected:
    PointersTest() { pointers.AddListener(listener); }
    // Returns what Dispatch reports, namely whether a listener has the pointer. The last field
    // marks the event as a touch.
    bool Touch(int finger, PointerPhase phase, Vec2 at) { return pointers.Dispatch({finger, phase, at, true}); }

    Engine engine;
    // Refers into the engine, which therefore has to be declared before it.
    Pointers& pointers = engine.Service<Pointers>();
    LeftHalf listener;
};

TEST_F(PointersTest, ATakenPressKeepsItsMovesAndReleaseWhereverTheyGo) {
    EXPECT_TRUE(Touch(0, PointerPhase::Down, {0.2f, 0.5f}));
    EXPECT_TRUE(Touch(0, PointerPhase::Move, {0.9f, 0.5f}));
    EXPECT_TRUE(Touch(0, PointerPhase::Up, {0.9f, 0.5f}));
    ASSERT_EQ(listener.heard.size(), 3u);
    // The release ends the ownership, so the next press of finger 0 is offered afresh.
    EXPECT_FALSE(pointers.IsTaken(0));

    EXPECT_FALSE(Touch(1, PointerPhase::Down, {0.8f, 0.5f})) << "nobody takes the right half";
    // The move enters the left half, but only a press can be taken, so the listener is not asked
    // again.
    EXPECT_FALSE(Touch(1, PointerPhase::Move, {0.2f, 0.5f}));
    // Three events of finger 0 plus the refused press of finger 1, which the listener did hear.
    EXPECT_EQ(listener.heard.size(), 4u) << "the moves of an untaken pointer go nowhere";
}

// The lift of finger 1 carries 0, 0, yet the listener must hear 0.3, 0.4, the last place known for
// that finger. Otherwise a release would seem to jump to the corner of the screen.
TEST_F(PointersTest, ALiftWithoutAPlaceIsWhereTheFingerWasAndFingersAreCounted) {
    Touch(0, PointerPhase::Down, {0.1f, 0.1f});
    Touch(1, PointerPhase::Down, {0.3f, 0.4f});
    EXPECT_EQ(pointers.fingersDown(), 2u);
    Touch(1, PointerPhase::Up, {0.0f, 0.0f});  // as a timeline "up" without "at" reads
    EXPECT_EQ(listener.heard.back().position, Vec2(0.3f, 0.4f));
    EXPECT_EQ(pointers.fingersDown(), 1u);
}

// Two presses in a row reach the listener as down, up, down. The up in the middle is supplied by
// Pointers, so a listener never sees a second press without a release, and the finger counts as
// taken again afterwards.
TEST_F(PointersTest, APressOfAPointerThatWasNeverReleasedEndsTheOldPressFirst) {
    Touch(0, PointerPhase::Down, {0.2f, 0.5f});
    Touch(0, PointerPhase::Down, {0.3f, 0.5f});
    ASSERT_EQ(listener.heard.size(), 3u);
    EXPECT_EQ(listener.heard[1].phase, PointerPhase::Up);
    EXPECT_EQ(listener.heard[2].phase, PointerPhase::Down);
    EXPECT_TRUE(pointers.IsTaken(0));
}

TEST_F(PointersTest, TouchIsLastUntilADesktopPressAndForcingKeepsIt) {
    EXPECT_FALSE(pointers.touchLast());
    // This press is on the right half and nobody takes it, but it still makes touch the last input
    // used.
    Touch(0, PointerPhase::Down, {0.8f, 0.5f});
    EXPECT_TRUE(pointers.touchLast());
    pointers.NoteDesktopInput();
    EXPECT_FALSE(pointers.touchLast());
    // Set after the desktop input, so the flag has to override what was noted last.
    pointers.forceTouch = true;
    EXPECT_TRUE(pointers.touchLast());
}

// Script frames count from the moment the touches are handed over: frame 1 of the script plays in
// the second engine frame here. The steps are listed out of order and still play by frame number.
TEST_F(PointersTest, ScriptedTouchesPlayFromTheFrameAfterTheyAreGiven) {
    engine.Frame(1.0 / 60);  // frames before the script do not count
    pointers.PlayTouches(testing::StepsFrom(R"({ "steps": [
        { "frame": 2, "touches": [ { "finger": 4, "action": "up" } ] },
        { "frame": 1, "touches": [ { "finger": 4, "action": "down", "at": [0.25, 0.75] } ] }
    ] })"));
    // Only the press may have played by now, as the lift belongs to script frame 2.
    engine.Frame(1.0 / 60);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].id, 4);
    EXPECT_EQ(listener.heard[0].position, Vec2(0.25f, 0.75f));
    EXPECT_TRUE(listener.heard[0].touch);
    engine.Frame(1.0 / 60);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[1].phase, PointerPhase::Up);
}

// Deltas for the same axis add up within a frame, 1.5 + 2.0 = 3.5, and reach Input without being
// scaled by the frame time. The next frame starts from 0 again.
TEST_F(PointersTest, LookDeltasFromTheControlsLastOneFrame) {
    TouchInput& touch = pointers.touchInput();
    touch.AddDelta("Mouse X", 1.5f);
    touch.AddDelta("Mouse X", 2.0f);
    engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(engine.Service<Input>().GetAxis("Mouse X"), 3.5f);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.Service<Input>().GetAxis("Mouse X"), 0.0f);
}

TEST(TimelineTouches, AMalformedTouchNamesTheEntryAndTheTouch) {
    struct Case {
        const char* touches;
        const char* error;
    };
    // Entries and touches are counted from 1, so a sound touch followed by a wrong one is reported
    // as "touch 2". Fingers 10 and -1 lie just outside the permitted range on either side.
    const Case cases[] = {
        {R"({ "finger": 0 })", R"(entry 1: "touches" must be a list)"},
        {R"([ 3 ])", "entry 1: touch 1: expected an object"},
        {R"([ { "action": "down", "at": [0, 0] } ])", R"(entry 1: touch 1: a touch needs a "finger")"},
        {R"([ { "finger": 0, "at": [0, 0] } ])", R"(entry 1: touch 1: a touch needs an "action")"},
        {R"([ { "finger": -1, "action": "down", "at": [0, 0] } ])", R"(entry 1: touch 1: "finger" must be a whole number from 0 to 9)"},
        {R"([ { "finger": 10, "action": "down", "at": [0, 0] } ])", R"(entry 1: touch 1: "finger" must be a whole number from 0 to 9)"},
        {R"([ { "finger": 0, "action": "press", "at": [0, 0] } ])", R"(entry 1: touch 1: "action" must be "down", "move" or "up")"},
        {R"([ { "finger": 0, "action": "down" } ])", R"(entry 1: touch 1: a finger put down or moved needs "at")"},
        {R"([ { "finger": 0, "action": "up" }, { "finger": 1, "action": "move", "at": [1.5, 0] } ])",
         R"(entry 1: touch 2: "at" must be within 0..1 (screen fractions))"},
        {R"([ { "finger": 0, "action": "down", "at": [0.5] } ])", R"(entry 1: touch 1: "at" must be two numbers)"},
        {R"([ { "finger": 0, "action": "down", "at": [0.5, 0.5], "pressure": 1 } ])", R"(entry 1: touch 1: unknown field "pressure")"},
    };
    for (const Case& c : cases) {
        // Wraps the touches in an otherwise correct timeline, so the error can only come from
        // them.
        const std::string json = std::string(R"({ "steps": [ { "frame": 1, "touches": )") + c.touches + " } ] }";
        const TimelineParse parsed = ParseTimeline(json, "touch.json");
        EXPECT_EQ(parsed.error, std::string("touch.json: ") + c.error) << c.touches;
        // A failed parse hands back no steps at all, not even those before the bad entry.
        EXPECT_TRUE(parsed.steps.empty());
    }
}

}  // namespace
}  // namespace engine
