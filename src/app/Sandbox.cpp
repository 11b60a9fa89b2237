/*
 * Builds a floor, a light, a camera and eight boxes that wander without any content files. Each
 * box draws its starting place, heading and noise offset from the random source in Start, then
 * steers and moves itself in Update. The camera carries the F3 overlay.
 */
#include "app/Sandbox.h"

#include "app/FrameReadout.h"
#include "engine/core/Engine.h"
#include "engine/core/PerlinNoise.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace app {
namespace {

// Walks forward at a steady speed, turning by noise near the origin and back towards it beyond
// leashRadius.
class Wanderer : public engine::Component {
public:
    float speed = 2.0f;          // m/s
    float turnRate = 120.0f;     // degrees/s at full noise
    float leashRadius = 8.0f;    // m from the origin before it heads home

    void Start() override {
        // Gives each box its own stretch of noise, so they do not all turn alike. The order of the
        // draws in Start matters: changing it gives another end state for the same seed.
        noiseOffset_ = random().Range(0.0f, 100.0f);
        // Scaling y by 0 flattens the sphere to a disc of 6 m radius, within the leash of 8 m; the
        // boxes are then raised by 0.5 m.
        transform().SetPosition(random().InsideUnitSphere() * engine::Vec3(6.0f, 0.0f, 6.0f) +
                                engine::Vec3(0.0f, 0.5f, 0.0f));
        transform().SetEulerAngles({0.0f, random().Range(0.0f, 360.0f), 0.0f});
    }
    void Update() override {
        const float dt = time().deltaTime;
        const float wobble = engine::PerlinNoise(noiseOffset_, time().time * 0.5f) - 0.5f;
        // Noise of 0.75 gives a wobble of 0.25, so 0.25 * 2 * 120 = 60 degrees/s.
        float turn = wobble * 2.0f * turnRate * dt;
        const engine::Vec3 position = transform().position();
        if (glm::length(engine::Vec3(position.x, 0.0f, position.z)) > leashRadius) {
            // In the box's own space the sign of x tells on which side the origin lies, which
            // picks the direction of a full-rate turn.
            const engine::Vec3 home = transform().InverseTransformDirection(-position);
            turn = (home.x > 0.0f ? turnRate : -turnRate) * dt;
        }
        // Turning first makes this frame's step follow the new heading.
        transform().Rotate(engine::kUp, turn);
        transform().Translate(engine::kForward * speed * dt);
    }

private:
    float noiseOffset_ = 0.0f;
};

}  // namespace

std::optional<std::string> BuildSandbox(engine::Scene& scene) {
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetLocalScale({20.0f, 1.0f, 20.0f});
    floor.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color32(96, 120, 80));

    engine::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    engine::GameObject& camera = scene.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 9.0f, -14.0f});
    camera.transform().LookAt(engine::Vec3(0.0f));
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<FrameReadout>();

    constexpr int kWanderers = 8;
    for (int i = 0; i < kWanderers; ++i) {
        engine::GameObject& wanderer = scene.CreateObject("Wanderer" + std::to_string(i));
        // Runs from 80 to 220 for eight boxes. A tenth would reach 260, which does not fit in
        // eight bits and wraps to 4.
        const auto shade = static_cast<std::uint8_t>(80 + 20 * i);
        wanderer.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color32(200, shade, 60));
        wanderer.AddComponent<Wanderer>();
    }
    return std::nullopt;
}

}  // namespace app
