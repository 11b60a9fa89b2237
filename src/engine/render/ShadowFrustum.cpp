#include "engine/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace engine {

ShadowFrustum::Slice ShadowFrustum::BoundingSphere(const Camera& camera, float aspect) const {
    const float nearDepth = camera.nearClipPlane;
    const float farDepth = std::max(distance, nearDepth);
    const float spread = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * std::sqrt(1.0f + aspect * aspect);
    const float centerDepth = std::min((farDepth + nearDepth) * (1.0f + spread * spread) * 0.5f, farDepth);
    return {centerDepth, std::hypot(farDepth - centerDepth, farDepth * spread)};
}

int ShadowFrustum::StepTexels() const { return std::max(mapSize / kStepsAcross, 1); }

float ShadowFrustum::TexelSize(const Camera& camera, float aspect) const {
    // The sphere's width and one step across, so the box holds the sphere wherever within its step
    // it stands.
    const auto side = static_cast<float>(mapSize);
    return 2.0f * BoundingSphere(camera, aspect).radius / (side - static_cast<float>(StepTexels()));
}

Mat4 ShadowFrustum::Fit(const Camera& camera, float aspect, const Vec3& sunDirection) const {
    const auto [centerDepth, radius] = BoundingSphere(camera, aspect);
    const float step = static_cast<float>(StepTexels()) * TexelSize(camera, aspect);
    const Transform& eye = camera.transform();
    const Vec3 center = eye.position() + eye.forward() * centerDepth;

    const Vec3 direction = glm::normalize(sunDirection);
    const Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
    // Mirrored like the camera's view, so front faces wind the same way in both.
    const Mat4 sunView = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::mat4_cast(glm::inverse(LookRotation(direction, up)));
    const Vec3 centerInSun = Vec3(sunView * Vec4(center, 1.0f));
    const Vec3 snapped = glm::floor(centerInSun / step) * step;
    // The sun looks down its −z, so towards the sun is +z.
    const Mat4 box = glm::orthoRH_NO(snapped.x - radius, snapped.x + radius + step, snapped.y - radius,
                                     snapped.y + radius + step, -(snapped.z + step + radius + casterReach),
                                     -(snapped.z - radius));
    return box * sunView;
}

}  // namespace engine
