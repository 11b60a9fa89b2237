#pragma once
// A headless engine with the hero "_Ninja" standing at the origin facing +z on a floor whose top
// is y = 0, its head 1.7 m up, and a camera object "Main Camera" with a motion blur at rest. The
// camera component is added by Build(), so a test may first change its scene fields.
// One rendered frame of 0.02 s runs exactly one physics step.
#include <gtest/gtest.h>

#include <string>

#include "camera/HeroCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "ScriptedInput.h"

namespace kurokumo::test {

class CameraWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;         // s, one physics step per frame
    static constexpr float kHeadHeight = 1.7f;     // m above the hero's pivot
    static constexpr float kTolerance = 1e-3f;     // m or degrees

    CameraWorld() {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildHero();
        BuildCameraObject();
    }

    // Adds the camera component; its Start runs before the next frame's steps.
    HeroCamera& Build() {
        heroCamera = &hero->AddComponent<HeroCamera>();
        heroCamera->cam = cameraObject->transform();
        return *heroCamera;
    }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    void TapAndRun(engine::KeyCode key) {
        input.Tap(key);
        Run();
    }

    engine::Transform& cam() const { return cameraObject->transform(); }
    engine::Vec3 HeroPosition() const { return hero->transform().position(); }
    // Where the camera looks at the hero: `lift` above his pivot.
    float DistanceFrom(float lift) const {
        return glm::distance(cam().position(), HeroPosition() + engine::Vec3(0, lift, 0));
    }
    // Signed, so a camera looking up reads negative.
    float CameraPitch() const { return engine::DeltaAngle(0.0f, cam().eulerAngles().x); }
    float CameraYaw() const { return cam().eulerAngles().y; }

    engine::Engine engine;
    ScriptedInput& input = engine.Service<engine::Input>().AddSource<ScriptedInput>();
    engine::GameObject* hero = nullptr;
    engine::GameObject* head = nullptr;
    HeroMotor* motor = nullptr;
    HeroClimb* climb = nullptr;
    HeroCamera* heroCamera = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::MotionBlur* blur = nullptr;

private:
    void BuildHero() {
        engine::Scene::BuildBatch batch(engine.scene());
        hero = &engine.scene().CreateObject("_Ninja");
        hero->SetTag("Player");
        hero->AddComponent<engine::Rigidbody>();
        auto& capsule = hero->AddComponent<engine::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        motor = &hero->AddComponent<HeroMotor>();
        climb = &hero->AddComponent<HeroClimb>();
        head = &engine.scene().CreateObject("head", &hero->transform());
        head->transform().SetLocalPosition({0, kHeadHeight, 0});
    }

    void BuildCameraObject() {
        cameraObject = &engine.scene().CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 2, -5});
        camera = &cameraObject->AddComponent<engine::Camera>();
        blur = &cameraObject->AddComponent<engine::MotionBlur>();
        blur->blurAmount = 0.0f;
    }
};

}  // namespace kurokumo::test
