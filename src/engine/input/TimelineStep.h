#pragma once
// One entry of a scripted input timeline: what changes at the start of one rendered frame.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Control.h"
#include "engine/input/PointerEvent.h"

namespace engine {

struct TimelineStep {
    enum class Action { Down, Up, Tap };  // Tap: pressed and released within the frame
    struct Change {
        Control control;
        Action action;
    };

    std::int64_t frame = 1;  // the timeline's own frame count, from 1
    std::vector<std::pair<std::string, float>> axes;  // held from this frame until set again
    std::vector<Change> changes;
    std::vector<PointerEvent> touches;  // fingers, in file order
};

}  // namespace engine
