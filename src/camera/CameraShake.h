#pragma once
// Makes a camera drift and tremble around where it started: a slow, wide layer of noise and a
// fast, narrow one, in world x and y only.
#include <optional>

#include "camera/Noise.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class CameraShake : public engine::Component {
public:
    float bigRadius = 3.0f;    // m, amplitude of the slow layer
    float bigSpeed = 0.5f;     // noise units per second of the slow layer
    float smallRadius = 0.5f;  // m, amplitude of the fast layer
    float smallSpeed = 2.0f;   // noise units per second of the fast layer

    static void Describe(engine::FieldList<CameraShake>& fields);

    void Start() override;
    void Update() override;

    engine::Vec3 initPos{0.0f};  // the centre of the shake
    std::optional<Noise> noiseBigX, noiseBigY, noiseSmallX, noiseSmallY;
};

}  // namespace kurokumo
