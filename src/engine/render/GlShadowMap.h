#pragma once
// Private to the OpenGL backend: the sun's shadow map. Casters draw their depths into it patch by
// patch; each drawn patch is then filtered into the mean depth and deviation of each 2×2 block,
// which a surface blends from the four nearest blocks for a soft edge a few texels wide. Both are
// kept in 16 bits over two bytes each of an 8-bit colour target, which every WebGL 2 device draws
// into.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/ShadowScroll.h"

namespace engine {

class GlShadowMap {
public:
    static std::unique_ptr<GlShadowMap> Create(std::string& error);
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // Resizes when needed (a new map must be drawn whole), binds the depths for drawing and sets
    // the viewport.
    void BeginDrawing(int size);
    // Clears `stored` and keeps what is drawn next inside it.
    void BeginPatch(const TexelRect& stored) const;
    // Filters the depths drawn in `areas` of the sun's box, stored from `origin` on, into what the
    // surfaces look up.
    void EndDrawing(const std::vector<TexelRect>& areas, glm::ivec2 origin);
    void BindFiltered(int unit) const;

private:
    struct Layer {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };
    explicit GlShadowMap(GlProgram filter);
    void Allocate(int size);

    GlProgram filter_;
    GLuint emptyVertexArray_ = 0;
    Layer depth_;     // as drawn
    Layer filtered_;  // mean and mean square
    int size_ = 0;
};

}  // namespace engine
