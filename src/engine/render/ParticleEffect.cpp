/*
 * Emits, moves and retires particles, and hands the living ones out as billboards. Play resets the
 * clock and fires the burst; Update first ages and moves what exists, then adds what the rate
 * owes, so those particles enter at age 0. Positions are in world space, so particles do not
 * follow the object after leaving it.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldList.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Describe(FieldList<ParticleEffect>& fields) {
    fields.field("emitter", &ParticleEffect::emitter).field("playOnAwake", &ParticleEffect::playOnAwake);
}

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

// Playing again restarts the clock and adds another burst; particles still alive stay.
void ParticleEffect::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitCredit_ = 0.0f;
    Emit(emitter.burstCount);
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Emit(int count) {
    const Transform& t = transform();
    // At 60 degrees cos(spread) is 0.5, so the cosine of the tilt runs from 1 down to 0.5; 180
    // covers the whole sphere.
    const float spread = glm::radians(std::clamp(emitter.spreadAngle, 0.0f, 180.0f));
    for (int i = 0; i < count; ++i) {
        // Uniform over the spherical cap within `spread` of +y.
        const float cosTilt = 1.0f - random().Value() * (1.0f - std::cos(spread));
        const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        const float turn = random().Range(0.0f, glm::two_pi<float>());
        const Vec3 local{sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn)};
        particles_.push_back({t.position(), t.TransformDirection(local) * emitter.startSpeed, 0.0f});
    }
}

void ParticleEffect::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= emitter.gravity * dt;
        // Dividing slows a particle without reversing it, however long the step: drag 2.5 and dt
        // 0.1 keep 1 / 1.25 = 80% of the speed.
        p.velocity /= 1.0f + emitter.drag * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= emitter.lifetime; });
}

void ParticleEffect::Update() {
    const float dt = time().deltaTime;
    Simulate(dt);
    if (playing_) {
        playTime_ += dt;
        if (!emitter.loop && playTime_ >= emitter.duration) {
            playing_ = false;
        } else {
            // Fractions carry over between frames: at 3 per second and dt 0.25 the credit goes
            // 0.75, then 1.5, which emits one and keeps 0.5.
            emitCredit_ += emitter.ratePerSecond * dt;
            const int due = static_cast<int>(emitCredit_);
            emitCredit_ -= static_cast<float>(due);
            Emit(due);
        }
    }
    if (!playing_ && particles_.empty() && emitter.destroyWhenDone) Destroy(gameObject());
}

void ParticleEffect::AppendBillboards(std::vector<Billboard>& out) const {
    for (const Particle& p : particles_) {
        // A lifetime of zero counts as fully aged, which avoids dividing by zero.
        const float life = emitter.lifetime > 0.0f ? p.age / emitter.lifetime : 1.0f;
        out.push_back({p.position, Lerp(emitter.startSize, emitter.endSize, life),
                       glm::mix(emitter.startColor, emitter.endColor, Clamp01(life))});
    }
}

}  // namespace engine
