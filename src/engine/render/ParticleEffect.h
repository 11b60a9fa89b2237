#pragma once
// A small particle system: particles start at the object, fly off around its +y, fade and grow
// along their life, and are drawn as camera-facing (or flat) spots. Runs on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Billboard.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

template <class T>
class FieldList;

class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(ParticleEmitter settings) : emitter(settings) {}

    ParticleEmitter emitter;
    bool playOnAwake = true;

    // The emitter is named by its look ("Dust"); its separate settings are not scene fields.
    static void Describe(FieldList<ParticleEffect>& fields);

    struct Particle {
        Vec3 position;  // world
        Vec3 velocity;  // world units/s
        float age;      // s
    };
    const std::vector<Particle>& particles() const { return particles_; }
    bool isPlaying() const { return playing_; }

    void Play();
    void Stop();  // stops emitting; living particles fade out
    void Awake() override;
    void Update() override;

    // Appends one spot per living particle.
    void AppendBillboards(std::vector<Billboard>& out) const;

private:
    void Emit(int count);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;     // s since Play
    float emitCredit_ = 0.0f;   // particles owed to the rate
};

}  // namespace engine
