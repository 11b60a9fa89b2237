/*
 * Turns the argument list into a CommandLine, or into an error text for the user. ParseCommandLine
 * walks the arguments once: flags and checked numbers have their own branches, and options that
 * take plain text come from kTextOptions. The first bad argument ends the walk, leaving the
 * options read so far in the result, so a caller must look at the error before using them.
 * Combinations that contradict each other are checked after the walk.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

// The error for --level and the usage text spell out this limit as 8, so all three change
// together.
constexpr int kLevelCount = 8;

// Accepts only text that is a number from end to end: "12x" stops at the x and fails, as do empty
// text, a leading space or plus sign, and a value too large for the type. On failure `out` keeps
// its old value.
template <class Number>
bool ParseNumber(const std::string& text, Number min, Number& out) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < min) return false;
    out = value;
    return true;
}

// Options that take one text.
struct TextOption {
    const char* name;
    // Points at the field to fill, so a new text option needs just a table row and a line in the
    // usage text.
    std::optional<std::string> CommandLine::*member;
    const char* needs;
};
constexpr TextOption kTextOptions[] = {
    {"--scene", &CommandLine::scene, "a scene name"},
    {"--input", &CommandLine::inputFile, "a path"},
    {"--data-dir", &CommandLine::dataDir, "a path"},
    {"--screenshot", &CommandLine::screenshot, "a path"},
    {"--trace", &CommandLine::traceFile, "a path"},
    {"--record", &CommandLine::recordFile, "a path"},
};

const TextOption* FindTextOption(const std::string& argument) {
    for (const TextOption& option : kTextOptions) {
        if (argument == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    CommandLine& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the argument after the option and moves `i` onto it, so the loop does not read it
        // as an option. Whatever follows is taken, even another option: "--scene --headless" asks
        // for a scene named "--headless". Null means the error is already set.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--touch") {
            options.touch = true;
        } else if (argument == "--frames") {
            const std::string* text = value();
            if (!text) return result;
            long frames = 0;
            if (!ParseNumber(*text, 1L, frames)) {
                result.error = "--frames needs a whole number of at least 1, not '" + *text + "'";
                return result;
            }
            options.frames = frames;
        } else if (argument == "--seed") {
            const std::string* text = value();
            if (!text) return result;
            // An unsigned type makes "-1" fail to parse rather than wrap around to a large seed.
            if (!ParseNumber(*text, std::uint32_t{0}, options.seed)) {
                result.error = "--seed needs a whole number from 0 to 4294967295, not '" + *text + "'";
                return result;
            }
        } else if (argument == "--level") {
            const std::string* text = value();
            if (!text) return result;
            int level = 0;
            // ParseNumber checks just the lower bound, so the upper one is checked here.
            if (!ParseNumber(*text, 1, level) || level > kLevelCount) {
                result.error = "--level needs a level from 1 to 8, not '" + *text + "'";
                return result;
            }
            options.level = level;
        } else if (argument == "--window") {
            const std::string* text = value();
            if (!text) return result;
            const std::size_t x = text->find('x');
            int width = 0, height = 0;
            // "1280x720" splits at index 4 into 1280 and 720. The test for a missing x comes
            // first, because the substr calls rely on a found position. In "1280x720x2" the second
            // part is "720x2", which fails as a number.
            if (x == std::string::npos || !ParseNumber(text->substr(0, x), 64, width) ||
                !ParseNumber(text->substr(x + 1), 64, height) || width > 16384 || height > 16384) {
                result.error = "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, not '" + *text + "'";
                return result;
            }
            options.window = {width, height};
        } else if (const TextOption* option = FindTextOption(argument)) {
            const std::string* text = value();
            if (!text) return result;
            if (text->empty()) {
                result.error = argument + " needs " + option->needs;
                return result;
            }
            // An option given twice keeps its last value.
            options.*(option->member) = *text;
        } else {
            result.error = "unknown argument '" + argument + "' (try --help)";
            return result;
        }
    }
    // Checked after the loop because the two options may come in either order. If both conflicts
    // apply, the --window message replaces this one.
    if (options.headless && options.screenshot) result.error = "--screenshot needs a window; drop --headless";
    if (options.headless && options.window) result.error = "--window needs a window; drop --headless";
    return result;
}

std::string UsageText() {
    return "Usage: kurokumo [options]\n"
           "  --headless     run without a window, sound or real time\n"
           "  --scene NAME   start in the named scene of content/scenes/scenes.json (default MainMenu;\n"
           "                 Sandbox is a code-built scene that needs no content)\n"
           "  --level N      play level N (1 to 8; stored as the level to play)\n"
           "  --frames N     stop after N rendered frames\n"
           "  --seed N       seed of the random source (default 0)\n"
           "  --input FILE   play a scripted input timeline (see docs/input.md)\n"
           "  --data-dir DIR keep progress and settings in DIR\n"
           "  --screenshot FILE  save the last frame as PNG (with --frames N: after N frames)\n"
           "  --trace FILE   write the hero's state and events, one JSON line per frame\n"
           "  --record FILE  write the run's input as a timeline that --input replays\n"
           "  --touch        show the on-screen touch controls\n"
           "  --window WxH   open the window W by H pixels (default 1280x720)\n"
           "  --version      show the version and the commit it was built from\n"
           "  --help         show this text\n";
}

}  // namespace app
