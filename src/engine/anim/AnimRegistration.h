#pragma once
// Makes the clip player known to content files, with its clip file read by path from the content
// root through the engine's AnimationSystem (each file once).
namespace engine {

class ComponentRegistry;
class Engine;

void RegisterAnimComponents(ComponentRegistry& registry, Engine& engine);

}  // namespace engine
