#pragma once
// Plays a scripted timeline: at the start of its n-th frame (counting from 1) it applies the steps
// for frame n, in their order, and reports the result like any device would. A mouse axis held in
// the script is a steady hand: its value is the movement per 0.02 s, reported as the movement over
// each frame, so a script turns and zooms as far at every frame rate.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/TimelineStep.h"

namespace engine {

class TimelineSource : public InputSource {
public:
    explicit TimelineSource(std::vector<TimelineStep> steps);

    InputFrame TakeFrame(float frameSeconds) override;

private:
    void Apply(const TimelineStep& step);

    std::vector<TimelineStep> steps_;  // by frame, in file order within a frame
    std::size_t next_ = 0;
    std::int64_t frame_ = 0;
    InputFrame live_;
    std::map<std::string, float, std::less<>> movementAxes_;  // held movement per 0.02 s
};

}  // namespace engine
