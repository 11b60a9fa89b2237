#pragma once
// The whole hero (HeroAnimRig) by a pool on a wide floor (top at y = 0). The water, a trigger
// named "WaterTrigger" on layer 4, fills x in [-6, 6], z in [-8, 8] up to its surface at y = 3.5,
// walled in on three sides. To the north (+z) a bank rises out of it, from the pool floor at
// z = 0 to a deck 30 cm above the surface at z = 8 that reaches on to z = 14. A camera object
// rides on the hero, 2 m up and 3 m behind, level unless a test tilts it. The hero starts on the
// deck, facing +z.
#include <cmath>

#include "HeroAnimRig.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"

namespace kurokumo::test {

// Stands in for an effect template: builds a bare object and keeps a list of what it made.
class MadeObjects : public engine::Template {
  public:
    engine::GameObject& Build(engine::Scene& scene) const override {
        engine::GameObject& object = scene.CreateObject("Effect");
        made.push_back(&object);
        return object;
    }
    mutable std::vector<engine::GameObject*> made;
};

class SwimPool : public HeroAnimRig {
  protected:
    static constexpr float kSurface = 3.5f;   // m
    static constexpr float kDeckTop = 3.8f;   // m
    static constexpr float kDeckZ = 11.0f;    // m, the middle of the deck
    static constexpr float kBankFoot = 0.0f;  // m, z where the bank leaves the pool floor
    static constexpr float kBankTop = 8.0f;   // m, z where it meets the deck
    static constexpr int kWaterLayer = 4;

    SwimPool() : HeroAnimRig(100.0f) {
        engine::GameObject& water = Box("WaterTrigger", {0, kSurface / 2, 0}, {12, kSurface, 16});
        water.SetLayer(kWaterLayer);
        water.GetComponent<engine::BoxCollider>()->isTrigger = true;
        Box("WallWest", {-6.5f, 2, 0}, {1, 4, 18});
        Box("WallEast", {6.5f, 2, 0}, {1, 4, 18});
        Box("WallSouth", {0, 2, -8.5f}, {14, 4, 1});
        Box("Deck", {0, kDeckTop / 2, kDeckZ}, {12, kDeckTop, 6});
        Ramp("Bank", {0, 0, kBankFoot}, {0, kDeckTop, kBankTop}, 12);
    }

    void SetUp() override {
        HeroAnimRig::SetUp();
        camera = &engine.scene().CreateObject("Camera", &hero->transform()).transform();
        camera->SetLocalPosition({0, 2, -3});
        swim->cam = camera;
        hero->transform().SetPosition({0, kDeckTop, kDeckZ});
    }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& center, const engine::Vec3& size) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(center);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.friction = 0.0f;
        return object;
    }

    // A slab 1 m thick whose top runs from `low` up to `high` along +z.
    engine::GameObject& Ramp(const std::string& name, const engine::Vec3& low, const engine::Vec3& high, float width) {
        const engine::Vec3 along = high - low;
        const float rise = glm::degrees(std::atan2(along.y, along.z));
        const engine::Quat tilt = engine::EulerToQuat({-rise, 0, 0});
        const engine::Vec3 top = tilt * engine::kUp;
        engine::GameObject& ramp = Box(name, (low + high) * 0.5f - top * 0.5f, {width, 1, glm::length(along)});
        ramp.transform().SetRotation(tilt);
        return ramp;
    }

    // The hero, facing +z, with his feet `depth` below the surface at (x, z).
    void PlaceInWater(float depth, float x = 0.0f, float z = -4.0f) {
        hero->transform().SetPosition({x, kSurface - depth, z});
    }
    // Tilts the camera down by `degrees` (negative: up).
    void LookDown(float degrees) { camera->SetLocalRotation(engine::EulerToQuat({degrees, 0, 0})); }

    float Depth() const { return kSurface - hero->transform().position().y; }

    engine::Transform* camera = nullptr;
    MadeObjects rippleTemplate;
    MadeObjects splashTemplate;
};

}  // namespace kurokumo::test
