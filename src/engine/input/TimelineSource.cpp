/*
 * Sorts the steps once, then walks them with next_ as TakeFrame counts frames. Due steps change
 * live_, which lasts between frames and so keeps controls held.
 */
#include "engine/input/TimelineSource.h"

#include <algorithm>

#include "engine/input/InputNames.h"
#include "engine/input/LookTurn.h"

namespace engine {

TimelineSource::TimelineSource(std::vector<TimelineStep> steps) : steps_(std::move(steps)) {
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const TimelineStep& a, const TimelineStep& b) { return a.frame < b.frame; });
}

InputFrame TimelineSource::TakeFrame(float frameSeconds) {
    ++frame_;
    while (next_ < steps_.size() && steps_[next_].frame <= frame_) Apply(steps_[next_++]);
    // Set anew each frame because the frame length varies: a value of 1 over a 0.04 s frame
    // reports 1 * 0.04 / 0.02 = 2.
    for (const auto& [name, perUnit] : movementAxes_) live_.SetAxis(name, perUnit * frameSeconds / kMouseUnitSeconds);
    return live_.TakeFrame();
}

void TimelineSource::Apply(const TimelineStep& step) {
    for (const auto& [name, value] : step.axes) {
        if (input_names::IsMovementAxis(name)) {
            movementAxes_[name] = value;
        } else {
            live_.SetAxis(name, value);
        }
    }
    for (const TimelineStep::Change& change : step.changes) {
        // A Tap passes both tests, so it is pressed and then released within this step.
        if (change.action != TimelineStep::Action::Up) live_.Press(change.control);
        if (change.action != TimelineStep::Action::Down) live_.Release(change.control);
    }
}

}  // namespace engine
