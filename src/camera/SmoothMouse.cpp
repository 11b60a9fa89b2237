/*
 * Adds mouse movement into running yaw and pitch totals, averages the recent totals, clamps the
 * averages and applies them on top of the rotation captured in Start. Since the result is rebuilt
 * from that rotation each frame, rounding errors don't build up, but local rotation set elsewhere
 * is overwritten.
 */
#include "camera/SmoothMouse.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo {

namespace {
constexpr engine::Vec3 kLeft{-1.0f, 0.0f, 0.0f};  // a positive pitch looks up
}

void SmoothMouse::Describe(engine::FieldList<SmoothMouse>& fields) {
    fields.field("axes", &SmoothMouse::axes,
                 {{"MouseXAndY", RotationAxes::MouseXAndY}, {"MouseX", RotationAxes::MouseX}, {"MouseY", RotationAxes::MouseY}})
        .field("sensitivityX", &SmoothMouse::sensitivityX)
        .field("sensitivityY", &SmoothMouse::sensitivityY)
        .field("minimumX", &SmoothMouse::minimumX)
        .field("maximumX", &SmoothMouse::maximumX)
        .field("minimumY", &SmoothMouse::minimumY)
        .field("maximumY", &SmoothMouse::maximumY)
        .field("frameCounter", &SmoothMouse::frameCounter);
}

// fmod keeps the sign, so 370 becomes 10 and -370 becomes -10 before the limits apply.
float SmoothMouse::ClampAngle(float angle, float min, float max) {
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouse::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->freezeRotation = true;
    originalRotation = transform().localRotation();
}

void SmoothMouse::Update() {
    const engine::Input& input = engine().Service<engine::Input>();
    engine::Quat turn = originalRotation;
    if (axes != RotationAxes::MouseY) {
        rotationX += input.GetAxis(engine::input_names::kMouseX) * sensitivityX;
        rotAverageX = ClampAngle(Smooth(rotArrayX, rotationX), minimumX, maximumX);
        turn = turn * engine::AngleAxis(rotAverageX, engine::kUp);
    }
    if (axes != RotationAxes::MouseX) {
        rotationY += input.GetAxis(engine::input_names::kMouseY) * sensitivityY;
        rotAverageY = ClampAngle(Smooth(rotArrayY, rotationY), minimumY, maximumY);
        // Multiplied after the yaw, so the pitch turns about the already yawed left axis and adds
        // no roll.
        turn = turn * engine::AngleAxis(rotAverageY, kLeft);
    }
    transform().SetLocalRotation(turn);
}

// Averages totals, not movements, so after the mouse stops the view keeps gliding until the whole
// window holds the final total. The push comes before the pop: with frameCounter at 10 the window
// settles at nine totals.
float SmoothMouse::Smooth(std::deque<float>& recent, float total) const {
    recent.push_back(total);
    // The newest value always stays, so a window of one frame or less means no smoothing.
    if (recent.size() > 1 && static_cast<float>(recent.size()) >= frameCounter) recent.pop_front();
    return std::accumulate(recent.begin(), recent.end(), 0.0f) / static_cast<float>(recent.size());
}

}  // namespace kurokumo
