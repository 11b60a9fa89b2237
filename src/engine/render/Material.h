#pragma once
// How a surface is shaded: a colour (its alpha makes it see-through), an optional texture, and
// whether light and both faces apply.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class Shading {
    Lit,       // ambient plus the directional light
    Unlit,     // colour as given; fog still applies
    SoftDisc,  // particles: a round spot fading at its rim
    Ring,      // particles: a thin circle, for ripples
};

struct Material {
    Color color = kWhite;                // multiplies the texture and the vertex colours
    std::shared_ptr<const Image> texture;  // optional
    Shading shading = Shading::Lit;
    bool doubleSided = false;  // draw back faces too (ribbons, leaves)
    bool blended = false;      // alpha-blend whatever alpha the vertices and texture carry

    // See-through surfaces are drawn after the solid ones, farthest first.
    bool transparent() const {
        return blended || color.a < 1.0f || shading == Shading::SoftDisc || shading == Shading::Ring;
    }
};

}  // namespace engine
