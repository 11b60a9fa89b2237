/*
 * Checks the "touches" list of a timeline entry and converts it to PointerEvents. ReadTouches
 * handles the list, ReadTouch one object and ReadPosition its coordinates; each returns an error
 * text, empty on success, and the caller puts its own context in front.
 */
#include "engine/input/TouchEntries.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// A finger id that no real touch screen exceeds; bigger ones are typos.
constexpr int kMaxFinger = 9;

std::optional<PointerPhase> ParsePhase(const json& value) {
    if (value == "down") return PointerPhase::Down;
    if (value == "move") return PointerPhase::Move;
    if (value == "up") return PointerPhase::Up;
    return std::nullopt;
}

std::string ReadPosition(const json& at, Vec2& out) {
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
        return "\"at\" must be two numbers";
    }
    for (int i = 0; i < 2; ++i) {
        const float value = at[static_cast<std::size_t>(i)].get<float>();
        // Both edges are allowed: 0 and 1 pass, 1.01 does not.
        if (!std::isfinite(value) || value < 0.0f || value > 1.0f) return "\"at\" must be within 0..1 (screen fractions)";
        out[i] = value;
    }
    return {};
}

std::string ReadTouch(const json& touch, PointerEvent& out) {
    if (!touch.is_object()) return "expected an object";
    // Flags record what was present, since a default value in `out` could not be told from a given
    // one; finger 0, for example, is valid.
    bool hasFinger = false, hasAction = false, hasPosition = false;
    for (const auto& [key, value] : touch.items()) {
        if (key == "finger") {
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > kMaxFinger) {
                return "\"finger\" must be a whole number from 0 to " + std::to_string(kMaxFinger);
            }
            out.id = value.get<int>();
            hasFinger = true;
        } else if (key == "action") {
            const std::optional<PointerPhase> phase = ParsePhase(value);
            if (!phase) return "\"action\" must be \"down\", \"move\" or \"up\"";
            out.phase = *phase;
            hasAction = true;
        } else if (key == "at") {
            if (std::string error = ReadPosition(value, out.position); !error.empty()) return error;
            hasPosition = true;
        } else {
            return "unknown field \"" + key + "\"";
        }
    }
    if (!hasFinger) return "a touch needs a \"finger\"";
    if (!hasAction) return "a touch needs an \"action\"";
    // Can only be judged after the loop, when the action is known. A lift may omit the place
    // because Pointers::Dispatch fills in the finger's last one.
    if (!hasPosition && out.phase != PointerPhase::Up) return "a finger put down or moved needs \"at\"";
    return {};
}

}  // namespace

std::string ReadTouches(const json& touches, std::vector<PointerEvent>& out) {
    if (!touches.is_array()) return "\"touches\" must be a list";
    for (std::size_t i = 0; i < touches.size(); ++i) {
        PointerEvent touch;
        // Marks the event as a finger, which makes Pointers::Dispatch track its position and note
        // touch use.
        touch.touch = true;
        if (std::string error = ReadTouch(touches[i], touch); !error.empty()) {
            // Touches read before the bad one stay in `out`, so a caller must discard it on error.
            // The count in the message starts at 1.
            return "touch " + std::to_string(i + 1) + ": " + error;
        }
        out.push_back(touch);
    }
    return {};
}

}  // namespace engine
