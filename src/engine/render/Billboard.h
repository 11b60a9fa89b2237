#pragma once
// A spot drawn facing the camera (or flat, facing up): one particle.
#include "engine/render/Color.h"

namespace engine {

struct Billboard {
    Vec3 position;  // world, centre
    float size;     // world units across
    Color color;
};

}  // namespace engine
