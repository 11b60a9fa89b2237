/*
 * Maps the names of the effect looks to their emitter settings, each a partial list that leaves
 * unnamed fields at the struct's defaults.
 */
#include "engine/render/ParticleEmitter.h"

namespace engine {

// Names match exactly, case included; anything else gives nothing.
std::optional<ParticleLook> ParticleLookFromName(std::string_view name) {
    if (name == "Dust") return ParticleLook::Dust;
    if (name == "Splash") return ParticleLook::Splash;
    if (name == "Ripple") return ParticleLook::Ripple;
    if (name == "Blood") return ParticleLook::Blood;
    return std::nullopt;
}

ParticleEmitter ParticleEmitter::ForLook(ParticleLook look) {
    switch (look) {
        case ParticleLook::Dust:
            // With no rate set this is a single burst, and the colour keeps its RGB while alpha
            // runs from 150 to 0.
            return {.burstCount = 14, .lifetime = 0.9f, .startSpeed = 1.2f, .spreadAngle = 80.0f, .drag = 2.5f,
                    .startSize = 0.25f, .endSize = 0.9f, .startColor = Color32(170, 155, 130, 150),
                    .endColor = Color32(170, 155, 130, 0)};
        case ParticleLook::Splash:
            return {.burstCount = 30, .lifetime = 0.8f, .startSpeed = 4.0f, .spreadAngle = 25.0f, .gravity = 9.81f,
                    .startSize = 0.12f, .endSize = 0.05f, .startColor = Color32(220, 235, 255, 220),
                    .endColor = Color32(220, 235, 255, 0)};
        case ParticleLook::Ripple:
            // Three rings a second, each living 1.5 s, keep four or five alive at once; with no
            // speed they widen where they were emitted.
            return {.burstCount = 0, .ratePerSecond = 3.0f, .loop = true, .lifetime = 1.5f, .startSpeed = 0.0f,
                    .startSize = 0.3f, .endSize = 1.6f, .startColor = Color32(230, 240, 255, 180),
                    .endColor = Color32(230, 240, 255, 0), .shape = Shading::Ring, .horizontal = true,
                    .destroyWhenDone = false};
        case ParticleLook::Blood:
            // The colour darkens as it fades, red going from 150 to 90.
            return {.burstCount = 24, .lifetime = 0.7f, .startSpeed = 3.0f, .spreadAngle = 60.0f, .gravity = 9.81f,
                    .startSize = 0.1f, .endSize = 0.18f, .startColor = Color32(150, 0, 0, 255),
                    .endColor = Color32(90, 0, 0, 0)};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace engine
