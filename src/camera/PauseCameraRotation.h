#pragma once
// Spins the pause-screen camera about its own up axis. It turns on real time, so it keeps
// turning while the paused game's time stands still, and at the same rate at any frame rate:
// `Speed` is the turn of one frame at 60 fps.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class PauseCameraRotation : public engine::Component {
public:
    static constexpr float kReferenceFps = 60.0f;

    float Speed = 0.2f;  // degrees per frame at 60 fps; the sign gives the direction

    static void Describe(engine::FieldList<PauseCameraRotation>& fields);

    void Update() override;
};

}  // namespace kurokumo
