#include "engine/input/TimelineSource.h"

#include <algorithm>

namespace engine {

TimelineSource::TimelineSource(std::vector<TimelineStep> steps) : steps_(std::move(steps)) {
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const TimelineStep& a, const TimelineStep& b) { return a.frame < b.frame; });
}

InputFrame TimelineSource::TakeFrame(float) {
    ++frame_;
    while (next_ < steps_.size() && steps_[next_].frame <= frame_) Apply(steps_[next_++]);
    return live_.TakeFrame();
}

void TimelineSource::Apply(const TimelineStep& step) {
    for (const auto& [name, value] : step.axes) live_.SetAxis(name, value);
    for (const TimelineStep::Change& change : step.changes) {
        if (change.action != TimelineStep::Action::Up) live_.Press(change.control);
        if (change.action != TimelineStep::Action::Down) live_.Release(change.control);
    }
}

}  // namespace engine
