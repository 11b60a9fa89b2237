#pragma once
// A drawing backend: OpenGL on a desktop, nothing at all in headless runs.
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    // The picture the last Render produced, rows from the top; the error says why there is none.
    virtual std::optional<Image> ReadPixels(std::string& error) = 0;
};

}  // namespace engine
