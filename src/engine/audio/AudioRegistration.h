#pragma once
// Makes the audio source known to content files, with its clip read by path from the content
// root ("sounds/jump.wav") through the engine's AudioSystem (each file once).
namespace engine {

class ComponentRegistry;
class Engine;

void RegisterAudioComponents(ComponentRegistry& registry, Engine& engine);

}  // namespace engine
