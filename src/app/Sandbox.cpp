#include "app/Sandbox.h"

#include "engine/core/Engine.h"
#include "engine/core/PerlinNoise.h"

namespace app {
namespace {

class Drifter : public engine::Component {
public:
    void Start() override {
        velocity_ = random().InsideUnitSphere() * 2.0f;  // m/s
        noiseOffset_ = random().Range(0.0f, 100.0f);
    }
    void Update() override {
        const float wobble = engine::PerlinNoise(noiseOffset_, time().time) - 0.5f;
        transform().Translate(velocity_ * time().deltaTime, engine::Space::World);
        transform().Rotate(engine::kUp, wobble * 90.0f * time().deltaTime);
    }

private:
    engine::Vec3 velocity_{0.0f};
    float noiseOffset_ = 0.0f;
};

}  // namespace

std::optional<std::string> BuildSandbox(engine::Scene& scene) {
    constexpr int kDrifters = 8;
    for (int i = 0; i < kDrifters; ++i) {
        scene.CreateObject("Drifter" + std::to_string(i)).AddComponent<Drifter>();
    }
    return std::nullopt;
}

}  // namespace app
