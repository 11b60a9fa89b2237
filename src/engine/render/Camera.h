#pragma once
// A view into the scene from its object's transform, looking along the object's +z.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

template <class T>
class FieldList;

enum class CameraClearFlags {
    Skybox,      // the sky gradient of the render settings
    SolidColor,  // backgroundColor
    Depth,       // keep the colour, clear depth only
    Nothing,
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;    // degrees, vertical
    float nearClipPlane = 0.3f;   // world units
    float farClipPlane = 1000.0f; // world units
    Color backgroundColor = Color32(49, 77, 121);
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    float depth = 0.0f;  // among several cameras the deepest one is the player's view

    // The camera tagged "MainCamera" if an enabled one exists, else the deepest enabled camera.
    static Camera* Main(const Scene& scene);

    // For OpenGL: right-handed eye space looking down −z, so the engine's +z is flipped.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // x and y in 0..1 from the bottom left of the view, z the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& point, float aspect) const;

    static void Describe(FieldList<Camera>& fields);
};

}  // namespace engine
