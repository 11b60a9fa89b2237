/*
 * Turns timeline JSON into TimelineSteps, or into one error text and no steps. LoadTimeline reads
 * the file and hands its text to ParseTimeline, which gives each entry of "steps" to a fresh
 * EntryReader. The reader checks and stores field by field, leaving "touches" to ReadTouches.
 * Errors travel up as strings, with empty meaning success, and each level puts its own context in
 * front.
 */
#include "engine/input/TimelineParser.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/InputNames.h"
#include "engine/input/TouchEntries.h"

namespace engine {
namespace {

using nlohmann::json;
using Action = TimelineStep::Action;

// A JSON value that is not a string compares unequal to all three words, so no type check is
// needed first.
std::optional<Action> ParseAction(const json& value) {
    if (value == "down") return Action::Down;
    if (value == "up") return Action::Up;
    if (value == "tap") return Action::Tap;
    return std::nullopt;
}

std::optional<Control> KeyControl(const std::string& name) {
    if (auto key = KeyCodeFromName(name)) return Control(*key);
    return std::nullopt;
}

std::optional<Control> ButtonControl(const std::string& name) {
    if (input_names::IsButton(name)) return Control(name);
    return std::nullopt;
}

// As JSON writes it, so a name with a line break in it cannot split the error line.
std::string Quoted(std::string_view text) { return json(text).dump(-1, ' ', false, json::error_handler_t::replace); }

// Reads one entry into `step`; returns the error text, empty when the entry is good.
class EntryReader {
public:
    // Only a reference is kept, so the step must outlive the reader. After an error the step may
    // be half filled, and ParseTimeline drops it.
    explicit EntryReader(TimelineStep& step) : step_(step) {}

    std::string Read(const json& entry) {
        if (!entry.is_object()) return "expected an object";
        const auto frame = entry.find("frame");
        // A number written as 2.0 is refused too, because the library stores it as floating point
        // and not as an integer.
        if (frame == entry.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 1) {
            return "\"frame\" must be a whole number from 1";
        }
        step_.frame = frame->get<std::int64_t>();
        // The library's default object is sorted by key, so fields are not read in file order.
        // Changes from "buttons" are stored before those from "keys", and "pointer" comes last;
        // names within one field are sorted as well.
        for (const auto& [field, value] : entry.items()) {
            std::string error = ReadField(field, value);
            if (!error.empty()) return error;
        }
        return {};
    }

private:
    std::string ReadField(const std::string& field, const json& value) {
        // Already checked and stored by Read; it is accepted here only so that it does not count
        // as unknown.
        if (field == "frame") return {};
        if (field == "axes") return ReadAxes(value);
        if (field == "keys") return ReadControls(value, "key", KeyControl);
        if (field == "buttons") return ReadControls(value, "button", ButtonControl);
        // There is just one primary pointer, so the field holds the action itself instead of an
        // object of names.
        if (field == "pointer") return ReadChange(PrimaryPointer{}, value, "\"pointer\"");
        if (field == "touches") return ReadTouches(value, step_.touches);
        return "unknown field " + Quoted(field);
    }

    std::string ReadAxes(const json& axes) {
        if (!axes.is_object()) return "\"axes\" must be an object of axis names and numbers";
        for (const auto& [name, value] : axes.items()) {
            if (!input_names::IsAxis(name)) return "unknown axis " + Quoted(name);
            if (!value.is_number()) return "axis " + Quoted(name) + " must be a number";
            const float number = value.get<float>();
            // A number such as 1e39 fits JSON's double but becomes infinite as a float.
            if (!std::isfinite(number)) return "axis " + Quoted(name) + " is out of range";
            // Only bounded axes are limited; others, when finite, may hold larger values.
            if (input_names::IsBoundedAxis(name) && (number < -1.0f || number > 1.0f)) {
                return "axis " + Quoted(name) + " must be within -1..1";
            }
            step_.axes.emplace_back(name, number);
        }
        return {};
    }

    using Resolve = std::optional<Control> (*)(const std::string& name);
    // Shared by keys and buttons: `resolve` turns a name into a control, and `kind` words the
    // errors, so "key" also yields the field name "keys".
    std::string ReadControls(const json& controls, const std::string& kind, Resolve resolve) {
        if (!controls.is_object()) return "\"" + kind + "s\" must be an object of " + kind + " names and actions";
        for (const auto& [name, value] : controls.items()) {
            const std::optional<Control> control = resolve(name);
            if (!control) return "unknown " + kind + " " + Quoted(name);
            std::string error = ReadChange(*control, value, kind + " " + Quoted(name));
            if (!error.empty()) return error;
        }
        return {};
    }

    // `what` begins the error text, so callers pass it already quoted.
    std::string ReadChange(const Control& control, const json& value, const std::string& what) {
        const std::optional<Action> action = ParseAction(value);
        if (!action) return what + " must be \"down\", \"up\" or \"tap\"";
        step_.changes.push_back({control, *action});
        return {};
    }

    TimelineStep& step_;
};

}  // namespace

TimelineParse ParseTimeline(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    TimelineParse result;
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // parse errors, and numbers too large to hold
        result.error = file + ": not valid JSON: " + error.what();
        return result;
    }
    const auto steps = document.is_object() ? document.find("steps") : document.end();
    // The object test comes first, so `steps` is compared and dereferenced only when it came from
    // a real lookup. An empty array passes and gives a timeline without steps.
    if (!document.is_object() || steps == document.end() || !steps->is_array()) {
        result.error = file + ": expected an object with a \"steps\" array";
        return result;
    }
    for (std::size_t i = 0; i < steps->size(); ++i) {
        TimelineStep step;
        std::string error = EntryReader(step).Read((*steps)[i]);
        if (!error.empty()) {
            // Entries are counted from 1 in messages, so index 0 is reported as entry 1.
            result.error = file + ": entry " + std::to_string(i + 1) + ": " + error;
            // One bad entry voids the whole timeline, so a caller never gets the steps that came
            // before it.
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

TimelineParse LoadTimeline(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, path.string() + ": cannot open the input timeline"};
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file becomes empty text, which the parser refuses, so it is reported as invalid
    // JSON.
    return ParseTimeline(text.str(), path.string());
}

}  // namespace engine
