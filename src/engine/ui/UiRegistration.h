#pragma once
// Makes the widgets and on-screen controls known to content files, and sprites readable by name
// (content/sprites/NAME.png).
namespace engine {

class ComponentRegistry;
class Engine;

void RegisterUiComponents(ComponentRegistry& registry, Engine& engine);

}  // namespace engine
