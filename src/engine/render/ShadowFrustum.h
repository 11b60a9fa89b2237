#pragma once
// The sun's view for its shadow map: an orthographic box around the part of the camera's view
// nearer than a shadow distance, reaching back towards the sun for casters outside the view.
#include "engine/core/Math.h"

namespace engine {

class Camera;

class ShadowFrustum {
public:
    float distance = 40.0f;      // m from the camera
    int mapSize = 2048;          // texels along each side
    float casterReach = 100.0f;  // m beyond the view towards the sun that still cast

    // World to clip space of the shadow map. The box keeps its size however the camera turns and
    // moves in whole texels, so shadow edges do not shimmer.
    Mat4 Fit(const Camera& camera, float aspect, const Vec3& sunDirection) const;
};

}  // namespace engine
