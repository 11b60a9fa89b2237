/*
 * Checks how timeline JSON becomes steps and how those steps play. ParseTimeline and LoadTimeline
 * report failure through the error text of their result and leave the steps empty, while a good
 * timeline has an empty error. The playing order is tested through a TimelineSource, where each
 * TakeFrame call moves the script on by one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "TimelineText.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace engine {
namespace {

// Messages begin with the file name and then, where one entry is to blame, its number counted from
// 1.
TEST(TimelineParser, AMalformedTimelineGivesOneErrorNamingFileAndEntry) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Numbers fail at different stages: 1e400 is too large for a double and counts as invalid
    // JSON, while 1e300 parses but does not fit a float and is reported for its axis. The key with
    // a line break appears escaped in the message, which keeps the error on one line.
    const Case cases[] = {
        {R"({ "steps": [ )", "test.json: not valid JSON: "},
        {R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1e400 } } ] })", "test.json: not valid JSON: "},
        {R"([ { "frame": 1 } ])", R"(test.json: expected an object with a "steps" array)"},
        {R"({ "steps": { "frame": 1 } })", R"(test.json: expected an object with a "steps" array)"},
        {R"({ "steps": [ { "frame": 1 }, 7 ] })", "test.json: entry 2: expected an object"},
        {R"({ "steps": [ { "keys": { "W": "down" } } ] })", R"(test.json: entry 1: "frame" must be a whole number from 1)"},
        {R"({ "steps": [ { "frame": 0 } ] })", R"(test.json: entry 1: "frame" must be a whole number from 1)"},
        {R"({ "steps": [ { "frame": 2.5 } ] })", R"(test.json: entry 1: "frame" must be a whole number from 1)"},
        {R"({ "steps": [ { "frame": "3" } ] })", R"(test.json: entry 1: "frame" must be a whole number from 1)"},
        {R"({ "steps": [ { "frame": 18446744073709551615 } ] })", R"(test.json: entry 1: "frame" must be a whole number from 1)"},
        {R"({ "steps": [ { "frame": 1, "key": { "W": "down" } } ] })", R"(test.json: entry 1: unknown field "key")"},
        {R"({ "steps": [ { "frame": 1, "keys": { "Shift": "down" } } ] })", R"(test.json: entry 1: unknown key "Shift")"},
        {R"({ "steps": [ { "frame": 1, "keys": { "Left\nShift": "down" } } ] })", R"(test.json: entry 1: unknown key "Left\nShift")"},
        {R"({ "steps": [ { "frame": 1, "keys": [ "W" ] } ] })", R"(test.json: entry 1: "keys" must be an object of key names and actions)"},
        {R"({ "steps": [ { "frame": 1, "keys": { "W": "press" } } ] })", R"(test.json: entry 1: key "W" must be "down", "up" or "tap")"},
        {R"({ "steps": [ { "frame": 1, "buttons": { "Fire3": "tap" } } ] })", R"(test.json: entry 1: unknown button "Fire3")"},
        {R"({ "steps": [ { "frame": 1, "pointer": true } ] })", R"(test.json: entry 1: "pointer" must be "down", "up" or "tap")"},
        {R"({ "steps": [ { "frame": 1, "axes": { "Mouse Z": 1 } } ] })", R"(test.json: entry 1: unknown axis "Mouse Z")"},
        {R"({ "steps": [ { "frame": 1, "axes": { "Vertical": "up" } } ] })", R"(test.json: entry 1: axis "Vertical" must be a number)"},
        {R"({ "steps": [ { "frame": 1, "axes": { "Horizontal": 1.5 } } ] })", R"(test.json: entry 1: axis "Horizontal" must be within -1..1)"},
        {R"({ "steps": [ { "frame": 1, "axes": { "Mouse X": 1e300 } } ] })", R"(test.json: entry 1: axis "Mouse X" is out of range)"},
    };
    for (const Case& c : cases) {
        const TimelineParse parsed = ParseTimeline(c.json, "test.json");
        // Compares only the beginning, because the text after "not valid JSON: " carries the
        // parser's own details.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.json << "\n  gave: " << parsed.error;
        EXPECT_TRUE(parsed.steps.empty()) << c.json;
    }
}

// The entry for frame 1 stands between the two for frame 3, so steps must be ordered by frame
// without swapping those that share one. Swapped, the up would come before the down and E would
// stay held.
TEST(TimelineParser, StepsPlayByFrameAndInFileOrderWithinAFrame) {
    TimelineSource timeline(testing::StepsFrom(R"({ "steps": [
        { "frame": 3, "keys": { "E": "down" } },
        { "frame": 1, "axes": { "Mouse ScrollWheel": -0.5 } },
        { "frame": 3, "keys": { "E": "up" } }
    ] })"));
    // At 0.02 s a wheel value reads as written, so it can be compared exactly.
    EXPECT_EQ(timeline.TakeFrame(0.02f).axis("Mouse ScrollWheel"), -0.5f);
    // Frame 2 has no entry but still has to be taken, since each call advances the script by one
    // frame.
    EXPECT_FALSE(timeline.TakeFrame(0.02f).key(KeyCode::E).wentDown);
    const ControlState e = timeline.TakeFrame(0.02f).key(KeyCode::E);
    EXPECT_TRUE(e.wentDown);
    EXPECT_TRUE(e.wentUp);
    EXPECT_FALSE(e.held);
}

TEST(TimelineParser, LoadsAFileAndNamesOneThatCannotBeOpened) {
    const std::string folder = std::string(KUROKUMO_TEST_DIR) + "/fixtures/";
    const TimelineParse loaded = LoadTimeline(folder + "walk_then_attack.json");
    EXPECT_EQ(loaded.error, "");
    // Tied to the fixture: adding or removing a step there changes this count.
    EXPECT_EQ(loaded.steps.size(), 3u);

    const TimelineParse missing = LoadTimeline(folder + "missing.json");
    // A file that cannot be opened is named with its full path as given.
    EXPECT_EQ(missing.error, folder + "missing.json: cannot open the input timeline");
}

}  // namespace
}  // namespace engine
