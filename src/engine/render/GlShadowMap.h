#pragma once
// Private to the OpenGL backend: the sun's shadow map. It keeps the mean depth and deviation of
// each 2×2 block of depths, which a surface blends from the four nearest blocks for a soft edge a
// few texels wide; both are kept in 16 bits over two bytes each of an 8-bit colour target, which
// every WebGL 2 device draws into. What is drawn again is drawn tile by tile: the casters' depths
// on a small scratch target, filtered into blocks on another, then copied into the kept map.
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShadowScroll.h"

namespace engine {

class GlShadowMap {
public:
    static constexpr int kTile = 512;  // blocks a side filtered at a time

    static std::unique_ptr<GlShadowMap> Create(std::string& error);
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // Resizes the kept map when needed; a new one must be drawn whole.
    void Resize(int size);
    // Binds the scratch depths for the blocks `tile` of the sun's box, cleared, and returns what
    // takes the box's clip space onto them.
    Mat4 BeginTile(const TexelRect& tile) const;
    // Filters the depths drawn into the tile's blocks and stores them, wrapped from `origin` on.
    void EndTile(const TexelRect& tile, glm::ivec2 origin);
    void BindFiltered(int unit) const;

private:
    struct Layer {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };
    explicit GlShadowMap(GlProgram filter);
    static void Make(Layer& layer, int size, bool depth);

    GlProgram filter_;
    GLuint emptyVertexArray_ = 0;
    Layer depths_;    // scratch: a tile's depths and one texel more up and right
    Layer blocks_;    // scratch: a tile's blocks
    Layer filtered_;  // kept: every block of the box
    int size_ = 0;
};

}  // namespace engine
