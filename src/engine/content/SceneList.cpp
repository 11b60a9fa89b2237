/*
 * Checks the scene list as a whole, then registers one loader per name in list order. A scene's
 * own file only has to exist at this point; it is read and parsed when its loader runs.
 */
#include "engine/content/SceneList.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

namespace engine {

ReadError RegisterSceneList(Engine& engine) {
    const std::filesystem::path folder = engine.Service<Resources>().contentRoot() / "scenes";
    const std::filesystem::path listFile = folder / "scenes.json";
    const std::string label = listFile.string();
    std::string text;
    if (auto error = ReadContentFile(listFile, text)) return error;
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so ends in the error below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return label + ": expected a JSON list of scene names";
    std::vector<std::string> names;
    for (const nlohmann::json& entry : list) {
        const std::string* name = entry.get_ptr<const std::string*>();
        if (!name || !IsPlainContentName(*name)) return label + ": " + entry.dump() + " is not a plain scene name";
        if (std::find(names.begin(), names.end(), *name) != names.end()) return label + ": '" + *name + "' is listed twice";
        if (!std::filesystem::is_regular_file(folder / (*name + ".json"))) {
            return label + ": scene '" + *name + "' has no file " + (folder / (*name + ".json")).string();
        }
        names.push_back(*name);
    }
    // Starts only once the whole list has passed, so a bad entry leaves this call with nothing
    // registered.
    for (const std::string& name : names) {
        // The engine is captured by reference and must outlive the loader; the path is held by
        // value.
        engine.scenes().Register(name, [&engine, file = folder / (name + ".json")](Scene& scene) {
            return LoadSceneFile(scene, engine.Service<Resources>(), file);
        });
    }
    return std::nullopt;
}

}  // namespace engine
