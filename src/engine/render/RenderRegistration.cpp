/*
 * Teaches a ComponentRegistry to build render components and two kinds of asset from names. Each
 * asset reader turns a name into an enum value, then into the asset, and answers with an error
 * text or, on success, nullopt. It writes to its output only on success.
 */
#include "engine/render/RenderRegistration.h"

#include <memory>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<DynamicMesh>("DynamicMesh");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<MotionBlur>("MotionBlur");
    registry.Register<Blur>("Blur");
    registry.Register<Glow>("Glow");
    registry.RegisterAsset<std::shared_ptr<const Mesh>>(
        "a primitive mesh", [](std::string_view name, std::shared_ptr<const Mesh>& out) -> ReadError {
            const auto shape = PrimitiveTypeFromName(name);
            // The names in brackets are typed by hand, here and in the particle message below, so
            // a shape or look added to the lookup must be added to the text too.
            if (!shape) return "no primitive mesh '" + std::string(name) + "' (Box, Sphere, Capsule, Cylinder, Plane)";
            out = SharedPrimitiveMesh(*shape);
            return std::nullopt;
        });
    // Each read fills in an emitter by value, whereas the mesh reader above hands out a shared
    // pointer.
    registry.RegisterAsset<ParticleEmitter>("a particle look", [](std::string_view name, ParticleEmitter& out) -> ReadError {
        const auto look = ParticleLookFromName(name);
        if (!look) return "no particle look '" + std::string(name) + "' (Dust, Splash, Ripple, Blood)";
        out = ParticleEmitter::ForLook(*look);
        return std::nullopt;
    });
}

}  // namespace engine
