#pragma once
// Mouse look that follows the mean of the last frames of accumulated input, so the turn is
// smooth, with the yaw and pitch limited. The raw totals are never clamped: a mouse moved far
// past a limit must come all the way back before the view leaves it.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class SmoothMouse : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;  // degrees per unit of "Mouse X"
    float sensitivityY = 15.0f;  // degrees per unit of "Mouse Y"
    float minimumX = -360.0f;    // degrees of yaw
    float maximumX = 360.0f;
    float minimumY = -60.0f;     // degrees of pitch
    float maximumY = 60.0f;
    float frameCounter = 20.0f;  // frames in the smoothing window, the newest included

    static void Describe(engine::FieldList<SmoothMouse>& fields);
    // The remainder of `angle` by 360 (keeping its sign), clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;

    float rotationX = 0.0f, rotationY = 0.0f;        // degrees, raw totals
    std::deque<float> rotArrayX, rotArrayY;          // recent totals, oldest first
    float rotAverageX = 0.0f, rotAverageY = 0.0f;    // degrees, smoothed and clamped
    engine::Quat originalRotation = engine::kIdentity;

private:
    // Adds `total` to `recent`, drops what left the window, and returns their mean.
    float Smooth(std::deque<float>& recent, float total) const;
};

}  // namespace kurokumo
