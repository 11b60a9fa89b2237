#pragma once
// Makes the ads components known to content files, and gives the run the local placeholder
// provider unless a provider was plugged in before.
namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace kurokumo {

void RegisterAdsComponents(engine::ComponentRegistry& registry, engine::Engine& engine);

}  // namespace kurokumo
