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

float ShadowFrustum::TexelSize(const Camera& camera, float aspect) const {
    return 2.0f * BoundingSphere(camera, aspect).radius / static_cast<float>(mapSize);
}

Mat4 ShadowFrustum::Fit(const Camera& camera, float aspect, const Vec3& sunDirection) const {
    const auto [centerDepth, radius] = BoundingSphere(camera, aspect);
    const Transform& eye = camera.transform();
    const Vec3 center = eye.position() + eye.forward() * centerDepth;

    const Vec3 direction = glm::normalize(sunDirection);
    const Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
    // Mirrored like the camera's view, so front faces wind the same way in both.
    const Mat4 sunView = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::mat4_cast(glm::inverse(LookRotation(direction, up)));
    Vec3 centerInSun = Vec3(sunView * Vec4(center, 1.0f));
    const float texel = TexelSize(camera, aspect);
    centerInSun.x = std::floor(centerInSun.x / texel) * texel;
    centerInSun.y = std::floor(centerInSun.y / texel) * texel;
    // The sun looks down its −z, so towards the sun is +z.
    const Mat4 box = glm::orthoRH_NO(centerInSun.x - radius, centerInSun.x + radius, centerInSun.y - radius,
                                     centerInSun.y + radius, -(centerInSun.z + radius + casterReach),
                                     -(centerInSun.z - radius));
    return box * sunView;
}

}  // namespace engine
