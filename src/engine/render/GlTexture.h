#pragma once
// Private to the OpenGL backend: an image on the GPU, or a render target's colour.
#include <epoxy/gl.h>

#include "engine/render/Image.h"

namespace engine {

class GlTexture {
public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    // Uploads `image` the first time, then binds it to `unit`.
    void Bind(const Image& image, int unit);
    // An empty RGBA texture of that size, kept when the size already matches.
    void Allocate(int width, int height);
    GLuint id() const { return id_; }

private:
    void Create();

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
