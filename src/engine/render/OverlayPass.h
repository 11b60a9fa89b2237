#pragma once
// Something drawn over the 3-D view each frame after the frame's own screen text, such as the
// widgets of the user interface. Its images must live until the frame has been drawn.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    // Appends this frame's quads; the screen is `width` × `height` pixels.
    virtual void AppendOverlay(std::vector<OverlayQuad>& overlay, int width, int height) = 0;
};

}  // namespace engine
