/*
 * Passes argument lists straight to the parser and checks the two halves of its result, the
 * options and the error text. Good input must leave the error empty and fill the matching option,
 * while options not given stay false or unset. Bad input must give one exact message, so a change
 * to the wording has to be made here as well. No process is started, and the cases don't depend on
 * each other.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    // 4294967295 is 2^32 - 1, the largest seed accepted; the error cases below try one more.
    const ParseResult parsed = ParseCommandLine({"--headless", "--frames", "30", "--seed", "4294967295"});
    // Stops the test here on an error, since the options checked next count only if parsing
    // succeeded.
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 30);
    EXPECT_EQ(parsed.options.seed, 4294967295u);
    EXPECT_FALSE(parsed.options.help);
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    // Frames, scene and level are optional values, so "not given" can be told apart from any value
    // a user might type.
    EXPECT_FALSE(ParseCommandLine({}).options.frames.has_value());
    const CommandLine paths =
        ParseCommandLine({"--input", "run.json", "--data-dir", "/tmp/k", "--record", "mine.json"}).options;
    EXPECT_EQ(paths.inputFile, "run.json");
    EXPECT_EQ(paths.recordFile, "mine.json");
    EXPECT_EQ(paths.dataDir, "/tmp/k");
    EXPECT_EQ(ParseCommandLine({"--scene", "Practice"}).options.scene, "Practice");
    EXPECT_FALSE(ParseCommandLine({}).options.scene.has_value());
    const CommandLine touch = ParseCommandLine({"--touch", "--window", "1560x720"}).options;
    EXPECT_TRUE(touch.touch);
    // The text is split at the "x", width first: "1560x720" becomes the pair (1560, 720).
    EXPECT_EQ(touch.window, std::make_pair(1560, 720));
    EXPECT_FALSE(ParseCommandLine({}).options.touch);
    // 8 is the top of the level range; 0 and 9, just outside it, are refused below.
    EXPECT_EQ(ParseCommandLine({"--scene", "GamePlay", "--level", "8"}).options.level, 8);
    EXPECT_FALSE(ParseCommandLine({}).options.level.has_value());
}

TEST(CommandLine, BadArgumentsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A missing value and an empty one are different mistakes: "--scene" alone "needs a value",
    // while "--scene" with "" "needs a scene name". Numbers must match as a whole, so "12x" is
    // refused rather than read as 12, and the message quotes the text as typed. The two rows that
    // combine --headless with a window option hold arguments that are well formed but contradict
    // each other.
    const Case cases[] = {
        {{"--fly"}, "unknown argument '--fly' (try --help)"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--frames", "12x"}, "--frames needs a whole number of at least 1, not '12x'"},
        {{"--frames", "-3"}, "--frames needs a whole number of at least 1, not '-3'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed", ""}, "--seed needs a whole number from 0 to 4294967295, not ''"},
        {{"--input"}, "--input needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a path"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window; drop --headless"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "0"}, "--level needs a level from 1 to 8, not '0'"},
        {{"--level", "9"}, "--level needs a level from 1 to 8, not '9'"},
        {{"--level", "2.5"}, "--level needs a level from 1 to 8, not '2.5'"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, not '1280'"},
        {{"--window", "1280x0"}, "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, not '1280x0'"},
        {{"--window", "99999x720"}, "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, not '99999x720'"},
        {{"--window", "x720"}, "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, not 'x720'"},
        {{"--headless", "--window", "800x600"}, "--window needs a window; drop --headless"},
    };
    // EXPECT lets the remaining rows run after a mismatch, so one run shows all the wrong
    // messages.
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
}

}  // namespace
}  // namespace app
