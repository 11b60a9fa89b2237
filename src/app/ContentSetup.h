#pragma once
// The game's content: where it lives on disk and the component classes its files may name.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// $KUROKUMO_CONTENT when set and not empty, else the installed content beside the executable
// (../share/kurokumo/content), else the content folder of the source tree the game was built from.
std::filesystem::path ContentRoot();

// Points the engine at `root`, registers every component library with its content registry and
// registers the scenes of scenes/scenes.json; the error names what could not be read.
std::optional<std::string> SetUpContent(engine::Engine& engine, const std::filesystem::path& root);

}  // namespace app
