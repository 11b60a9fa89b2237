#pragma once
// A clip file as a content file names it for a ClipPlayer: its path under the content root and
// the clips read from it.
#include <string>

#include "engine/anim/Clip.h"

namespace engine {

struct ClipSource {
    std::string path;  // relative to the content root; empty when no file was named
    ClipSet clips;
};

}  // namespace engine
