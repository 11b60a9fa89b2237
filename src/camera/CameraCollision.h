#pragma once
// Swings the pause camera back the other way each time its object enters a trigger volume, so
// the view sweeps to and fro between trigger walls.
#include "camera/PauseCameraRotation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class CameraCollision : public engine::Component {
public:
    engine::Ref<PauseCameraRotation> pauseScript;  // the spin to reverse
    bool isLeft = false;                          // toggled at every reversal

    static void Describe(engine::FieldList<CameraCollision>& fields);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace kurokumo
