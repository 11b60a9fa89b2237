#pragma once
// Screen effect on a camera: adds a blurred copy of the picture on top of it.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Glow : public Component {
public:
    float glowIntensity = 1.5f;  // 0 = no glow
    Color glowTint = kWhite;

    static void Describe(FieldList<Glow>& fields) {
        fields.field("glowIntensity", &Glow::glowIntensity).field("glowTint", &Glow::glowTint);
    }
};

}  // namespace engine
