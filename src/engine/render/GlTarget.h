#pragma once
// Private to the OpenGL backend: an off-screen picture to draw into and read from.
#include <epoxy/gl.h>

#include "engine/render/GlTexture.h"

namespace engine {

class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    // Resizes when needed, binds it for drawing and sets the viewport.
    void Bind(int width, int height, bool withDepth);
    void BindColor(int unit) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    GlTexture color_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
