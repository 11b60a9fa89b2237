#pragma once
// The physics test world with a ninja-sized controller and a way to walk it.
#include "PhysicsTestWorld.h"

namespace engine::test {

class CharacterControllerWorld : public PhysicsTestWorld {
protected:
    CharacterController& Ninja(const Vec3& feet) {
        GameObject& ninja = engine.scene().CreateObject("Ninja");
        ninja.transform().SetPosition(feet);
        auto& controller = ninja.AddComponent<CharacterController>();
        controller.radius = 0.4f;
        controller.height = 1.8f;
        controller.center = {0, 0.9f, 0};
        return controller;
    }
    // Walks with `velocity` (m/s) and gravity for `steps` physics steps.
    void Walk(CharacterController& controller, const Vec3& velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            Step();
            controller.Move((velocity + Vec3(0, -2.0f, 0)) * kStep);
        }
    }
    Vec3 Feet(const CharacterController& controller) const { return controller.transform().position(); }
};

}  // namespace engine::test
