#pragma once
// Private to the OpenGL backend: the sun's shadow map. It keeps the mean depth and deviation of
// each 2×2 block of depths, which a surface blends from the four nearest blocks for a soft edge a
// few texels wide; both are kept in 16 bits over two bytes each of an 8-bit colour target, which
// every WebGL 2 device draws into. What is drawn again is drawn tile by tile: the casters' depths
// on a small scratch target, filtered into blocks on another, then copied into the kept map.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShadowScroll.h"
#include "engine/render/ShadowTiles.h"

namespace engine {

class GlShadowMap {
public:
    static constexpr int kScratchSize = 2 * (kShadowTile + 1);  // room for four of the largest tiles

    static std::unique_ptr<GlShadowMap> Create(std::string& error);
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // Resizes the kept map when needed (a new one must be drawn whole); what is drawn is stored
    // wrapped from `origin` on.
    void BeginDrawing(int size, glm::ivec2 origin);
    // Binds a free place of the scratch depths for the blocks `tile` of the sun's box, cleared,
    // and returns what takes the box's clip space onto it. When the scratch is full, the tiles
    // drawn so far are filtered and stored first.
    Mat4 BeginTile(const TexelRect& tile);
    // Filters and stores the tiles drawn since the last time.
    void EndDrawing();
    void BindFiltered(int unit) const;

private:
    struct Layer {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };
    struct Placed {
        TexelRect tile;
        glm::ivec2 at;  // its corner in the scratch
    };
    explicit GlShadowMap(GlProgram filter);
    static void Make(Layer& layer, int size, bool depth);
    // Where in the scratch `extent` goes: tiles are laid left to right in rows, so one filter pass
    // and one wait serve all a frame's patches.
    glm::ivec2 Place(glm::ivec2 extent);
    void FilterPlaced();

    GlProgram filter_;
    GLuint emptyVertexArray_ = 0;
    Layer depths_;    // scratch: tiles' depths and one texel more up and right
    Layer blocks_;    // scratch: their blocks, where their depths are
    Layer filtered_;  // kept: every block of the box
    int size_ = 0;
    glm::ivec2 origin_{0};
    std::vector<Placed> placed_;  // drawn, to filter
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine
