#pragma once
// Moves the player's camera object in the late step, after the hero has moved: at the hero's head
// (FirstPerson), trailing behind him and pulled in before walls and whatever else hides him
// (ThirdPerson), or turned freely and zoomed by the player (Orbit). Keys 1, 2 and 3 choose the
// mode; a climb forces third person and gives the chosen mode back when it ends. Sprinting on the
// ground fades in the camera's motion blur.
#include <string>

#include "camera/HeroSightline.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"

namespace engine {
class Camera;
class Input;
class MotionBlur;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class HeroClimb;
class HeroMotor;

class HeroCamera : public engine::Component {
public:
    using CameraState = kurokumo::CameraState;

    static constexpr int minAngleY = -80;  // degrees, lowest pitch (looking up)
    static constexpr int maxAngleY = 80;   // degrees, highest pitch (looking down)

    engine::LayerMask collisionLayers = engine::kAllLayers;  // what blocks the view of the hero
    float heroHeight = 2.0f;          // m above the hero's pivot of the view-test origin
    float heroDistance = 3.0f;        // m, camera distance at start
    float minDistance = 2.0f;         // m, nearest wanted distance
    float maxDistance = 10.0f;        // m, farthest wanted distance
    int zoomRate = 200;               // 1/s per unit of "Mouse ScrollWheel", scaled by the distance
    float zoomDampening = 5.0f;       // 1/s, rate the distance eases towards its target
    float xSpeed = 200.0f;            // degrees per second of "Mouse X" moving 1 every 0.02 s (Orbit)
    float ySpeed = 200.0f;            // degrees per second of "Mouse Y" moving 1 every 0.02 s
    float rotationDampening = 3.0f;   // 1/s, rate the heading follows the hero's (ThirdPerson)
    float offsetFromWall = 0.1f;      // m kept short of a surface that blocks the view
    CameraState camState = CameraState::ThirdPerson;
    engine::Ref<engine::Transform> cam;       // the camera object moved here; required
    engine::Ref<engine::Transform> headBone;  // first-person anchor; the child "head" when unset
    float fpsCamDist = -0.15f;        // m behind the head in first person (negative: in front)
    // Beyond the view test's one line: pillars and crates that hide most of the hero pull the
    // camera in as a wall does.
    HeroSightline sightline;

    // Handler of the hero's climb event: any phase forces third person, "None" gives back the
    // mode last chosen by key.
    void DoClimb(const std::string& s);

    // One step of the sprint blur's fade in or out.
    void SprintEffect();
    void FirstPerson();
    void ThirdPerson();
    void Orbit();

    static void Describe(engine::FieldList<HeroCamera>& fields);

    // Wraps once by 360 degrees when beyond ±360, then clamps to min..max.
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;

private:
    void Choose(CameraState state, float fieldOfView);
    void RunMode();
    // Eases curDist for this frame's view test and returns the camera point behind the look-at
    // point, `lift` above the hero's pivot.
    engine::Vec3 PlaceBehind(const engine::Quat& rotation, float lift);
    engine::Ref<engine::Transform> FindHead();
    const engine::Input& input() const;
    bool HeroGrounded() const;
    bool SprintHeld() const;
    float MouseLookY() const;

    float xAngl = 0.0f;      // degrees, yaw
    float yAngl = 0.0f;      // degrees, pitch (positive looks down)
    float curDist = 0.0f;    // m from the look-at point, eased every frame
    float desDist = 0.0f;    // m, the wanted distance
    float finalDist = 0.0f;  // m, this frame's target after the view test
    CameraState lastState = CameraState::ThirdPerson;  // the mode last chosen by key
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<engine::MotionBlur> mB;
    engine::Ref<engine::Camera> camera;
};

}  // namespace kurokumo
