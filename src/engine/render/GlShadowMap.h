#pragma once
// Private to the OpenGL backend: the sun's depth picture, drawn into and then sampled with
// depth comparison (each lookup already filters its four nearest texels).
#include <epoxy/gl.h>

#include "engine/render/ShadowCasters.h"

namespace engine {

class GlShadowMap {
public:
    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // Resizes when needed (a new map must be drawn whole), binds it for drawing depth only, sets
    // the viewport and clears `area`, the only part drawn into until EndDrawing.
    void BeginDrawing(int size, const TexelRect& area);
    void EndDrawing() const;
    void BindDepth(int unit) const;

private:
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
};

}  // namespace engine
