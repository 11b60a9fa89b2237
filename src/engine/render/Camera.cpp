/*
 * Turns a camera's transform and lens fields into OpenGL matrices and picks the camera for the
 * player's view. WorldToViewportPoint() chains the two matrix methods, so they must agree that
 * visible points have negative eye z.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/FieldList.h"
#include "engine/core/Scene.h"

namespace engine {

void Camera::Describe(FieldList<Camera>& fields) {
    fields.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags,
               {{"Skybox", CameraClearFlags::Skybox},
                {"SolidColor", CameraClearFlags::SolidColor},
                {"Depth", CameraClearFlags::Depth},
                {"Nothing", CameraClearFlags::Nothing}})
        .field("depth", &Camera::depth);
}

Camera* Camera::Main(const Scene& scene) {
    Camera* deepest = nullptr;
    Camera* tagged = nullptr;
    scene.ForEachObjectOfType<Camera>([&](Camera* camera) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            tagged = camera;
            return false;
        }
        // Strictly greater, so the first camera met wins among equal depths; with no camera at all
        // the result is null.
        if (!deepest || camera->depth > deepest->depth) deepest = camera;
        return true;
    });
    return tagged ? tagged : deepest;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The object's scale is left out, so it cannot distort the view. For an unrotated camera at
    // the origin, (0, 0, 5) becomes (0, 0, -5).
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point, float aspect) const {
    const Vec4 eye = ViewMatrix() * Vec4(point, 1.0f);
    const Vec4 clip = ProjectionMatrix(aspect) * eye;
    // Here clip.w equals -eye.z, so points behind the camera come out mirrored; check the returned
    // z first.
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

}  // namespace engine
