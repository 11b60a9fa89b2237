/*
 * Registers the audio source component and the reader for its clip field. The reader resolves the
 * name under the content root, then asks the audio system for the clip; the first error ends the
 * read and leaves `out` untouched.
 */
#include "engine/audio/AudioRegistration.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/AssetPath.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry, Engine& engine) {
    registry.Register<AudioSource>("AudioSource");
    // Services are looked up at each read, through an engine that must outlive the reader.
    registry.RegisterAsset<std::shared_ptr<const AudioClip>>(
        "an audio clip", [&engine](std::string_view name, std::shared_ptr<const AudioClip>& out) -> ReadError {
            std::filesystem::path file;
            if (auto error = ResolveAssetPath(engine.Service<Resources>().contentRoot(), name, file)) return error;
            AudioClipLoad load = engine.Service<AudioSystem>().LoadClip(file);
            if (!load) return load.error;
            out = std::move(load.clip);
            return std::nullopt;
        });
}

}  // namespace engine
