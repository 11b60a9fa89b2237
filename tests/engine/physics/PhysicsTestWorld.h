/*
 * Gives each test its own engine, whose objects are static colliders until Dynamic adds a
 * Rigidbody. Tests build the scene, call Step to let time pass, and then read transforms and
 * bodies.
 */
#pragma once
// A headless engine with a floor (top face at y = 0) and helpers to build bodies and step it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsTestWorld : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // s

    // The box is 1 m thick and centred at y = -0.5, which puts its top at 0.
    PhysicsTestWorld() : floor(Box("Floor", {0, -0.5f, 0}, {100, 1, 100})) {}

    GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size) {
        GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().size = size;
        return object;
    }
    GameObject& Ball(const std::string& name, const Vec3& position, float radius = 0.5f) {
        GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().radius = radius;
        return object;
    }
    Rigidbody& Dynamic(GameObject& object) { return object.AddComponent<Rigidbody>(); }

    // One rendered frame per fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(kStep);
    }

    // Members are built in this order: `world` and `floor` both come out of `engine`, so it has to
    // stay declared before them.
    Engine engine;
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    GameObject& floor;
};

}  // namespace engine::test
