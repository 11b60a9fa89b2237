#pragma once
// The "touches" of a timeline entry: fingers put down, moved and lifted at screen fractions.
//
//   "touches": [ { "finger": 0, "action": "down", "at": [0.1, 0.8] },
//                { "finger": 1, "action": "up" } ]
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/PointerEvent.h"

namespace engine {

// Appends the touches to `out`; returns the error text, empty when they are good.
std::string ReadTouches(const nlohmann::json& touches, std::vector<PointerEvent>& out);

}  // namespace engine
