/*
 * Registers ClipPlayer and a reader that turns a clip file's name into its path and clips.
 */
#include "engine/anim/AnimRegistration.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/AssetPath.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry, Engine& engine) {
    registry.Register<ClipPlayer>("ClipPlayer");
    // The reader keeps a reference to the engine, so the engine must outlive every use of the
    // registry's reader.
    registry.RegisterAsset<ClipSource>("a clip file", [&engine](std::string_view name, ClipSource& out) -> ReadError {
        std::filesystem::path file;
        if (auto error = ResolveAssetPath(engine.Service<Resources>().contentRoot(), name, file)) return error;
        ClipFileLoad load = engine.Service<AnimationSystem>().LoadClips(file);
        if (!load) return load.error;
        // Moving is fine here: the load holds its own list, and the system's cached one stays
        // whole.
        out = {std::string(name), std::move(load.clips)};
        return std::nullopt;
    });
}

}  // namespace engine
