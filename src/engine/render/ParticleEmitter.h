#pragma once
// The settings of a particle effect, and the looks the game's effect templates use.
#include <optional>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleLook { Dust, Splash, Ripple, Blood };

std::optional<ParticleLook> ParticleLookFromName(std::string_view name);

struct ParticleEmitter {
    int burstCount = 20;          // particles at once when the effect starts
    float ratePerSecond = 0.0f;   // particles per second while it runs
    float duration = 1.0f;        // s of continuous emission
    bool loop = false;            // emit continuously for good
    float lifetime = 1.0f;        // s a particle lives
    float startSpeed = 2.0f;      // world units/s
    float spreadAngle = 30.0f;    // degrees off the object's +y that a particle may start
    float gravity = 0.0f;         // world units/s², pulls down
    float drag = 0.0f;            // 1/s, slows particles
    float startSize = 0.2f;       // world units across
    float endSize = 0.5f;         // world units across at the end of life
    Color startColor = kWhite;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Shading shape = Shading::SoftDisc;  // SoftDisc or Ring
    bool horizontal = false;       // lie flat facing up instead of facing the camera
    bool destroyWhenDone = true;   // destroy the object once the last particle died

    static ParticleEmitter ForLook(ParticleLook look);
};

}  // namespace engine
