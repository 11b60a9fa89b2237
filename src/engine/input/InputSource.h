#pragma once
// A device or script that feeds the Input service.
#include "engine/input/InputFrame.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once at the start of each rendered frame of `frameSeconds` real seconds. Whatever
    // went down or up since the previous call appears in the returned frame, and only in it.
    virtual InputFrame TakeFrame(float frameSeconds) = 0;
};

}  // namespace engine
