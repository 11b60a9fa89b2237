#pragma once
// The scene list, <content root>/scenes/scenes.json: a list of scene names whose order gives
// their indexes. Each is registered with the engine's SceneManager and built from
// scenes/NAME.json when loaded.
#include "engine/content/AssetReader.h"

namespace engine {

class Engine;

ReadError RegisterSceneList(Engine& engine);

}  // namespace engine
