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
    // moves in steps of whole texels, about kStepsAcross to its side, so shadow edges do not
    // shimmer and a map drawn once holds until the view has moved a step.
    Mat4 Fit(const Camera& camera, float aspect, const Vec3& sunDirection) const;
    // The side of one map texel in world units, for the same camera lens.
    float TexelSize(const Camera& camera, float aspect) const;

    static constexpr int kStepsAcross = 32;

private:
    struct Slice {
        float centerDepth;  // m along the view
        float radius;       // m
    };
    // The smallest sphere around the view slice, from the lens alone so turning changes nothing.
    Slice BoundingSphere(const Camera& camera, float aspect) const;
    int StepTexels() const;
};

}  // namespace engine
