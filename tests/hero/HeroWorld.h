#pragma once
// A headless engine with the hero "_Ninja" standing at the origin, facing +z, on a wide floor whose
// top is y = 0. A balance beam on layer 9 crosses the floor at z = 40 (top 2 cm above the floor);
// away from the floor, at x = 150, lies a slope that falls away towards +z by 30 degrees.
// One rendered frame of 0.02 s runs exactly one physics step. Physics queries see the world from
// the first step on, so the hero is grounded from frame 2.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "HeroScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"

namespace kurokumo::test {

inline constexpr float kBeamZ = 40.0f;    // m
inline constexpr float kSlopeX = 150.0f;  // m

class HeroWorld : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.02;       // s, one physics step per frame
    static constexpr float kSlopeAngle = 30.0f;  // degrees
    static constexpr float kGroundDrag = 6.5f;   // 1/s, the motor's default

    HeroWorld() {
        Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
        Box("Beam", {0, -0.48f, kBeamZ}, {20, 1, 1}).SetLayer(HeroMotor::beamLayer);
        Box("Slope", {kSlopeX, -1, 0}, {10, 1, 10})
            .transform()
            .SetRotation(engine::EulerToQuat({kSlopeAngle, 0, 0}));
        BuildHero();
        Record();
    }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    // Plays a scripted timeline (docs/input.md) from the next frame on, which is its frame 1.
    void Play(std::string_view json) { PlayTimeline(engine, json); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    float HorizontalSpeed() const {
        const engine::Vec3 v = body->velocity();
        return glm::length(engine::Vec3(v.x, 0, v.z));
    }
    engine::Vec3 HorizontalDirection() const {
        const engine::Vec3 v = body->velocity();
        return engine::NormalizedOrZero(engine::Vec3(v.x, 0, v.z));
    }
    // Where drag and a push of `push` per physics step balance.
    static float SteadySpeed(float push) { return push / (kGroundDrag * static_cast<float>(kFrame)); }

    // The motor is tested without clips, so HeroAnim says it cannot run; that line is expected.
    engine::Log::Capture expectedComplaints;
    engine::Engine engine;
    engine::PhysicsWorld& world = engine.Service<engine::PhysicsWorld>();
    engine::GameObject* hero = nullptr;
    engine::Rigidbody* body = nullptr;
    HeroMotor* motor = nullptr;
    HeroAnim* anim = nullptr;
    HeroClimb* climb = nullptr;
    HeroSwim* swim = nullptr;
    HeroPhysic* physic = nullptr;
    std::vector<std::string> events;  // what the motor raised, in order

  private:
    void BuildHero() {
        engine::Scene::BuildBatch batch(engine.scene());
        hero = &CreateHeroBody(engine.scene(), body);
        motor = &hero->AddComponent<HeroMotor>();
        anim = &hero->AddComponent<HeroAnim>();
        climb = &hero->AddComponent<HeroClimb>();
        swim = &hero->AddComponent<HeroSwim>();
        physic = &hero->AddComponent<HeroPhysic>();
    }

    void Record() {
        motor->doJumpDel += [this] { events.push_back("jump"); };
        motor->doBalanceDel += [this](bool b) { events.push_back(b ? "balance on" : "balance off"); };
        motor->doCombatDel += [this] { events.push_back("combat"); };
        motor->doEvadeDel += [this](const std::string& key) { events.push_back("evade " + key); };
        motor->doSneakDel += [this](bool b) { events.push_back(b ? "sneak on" : "sneak off"); };
    }
};

}  // namespace kurokumo::test
