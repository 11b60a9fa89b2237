#pragma once
// Loading a scene file (content/scenes/NAME.json) into a scene. The whole file is checked first,
// and its components' field rules once it is bound; on an error nothing is left of it (none of
// it wakes) and the error names the file, the object, the component and the field.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/AssetReader.h"

namespace engine {

class Resources;
class Scene;

ReadError LoadSceneFile(Scene& scene, Resources& resources, const std::filesystem::path& file);
// The same for text already in memory; `file` names it in errors.
ReadError LoadSceneText(Scene& scene, Resources& resources, const std::string& file, std::string_view text);

}  // namespace engine
