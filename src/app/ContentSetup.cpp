/*
 * Finds the content folder and prepares the engine to load from it. ContentRoot tries the
 * environment, then an installed layout, then a path fixed at build time. SetUpContent fills the
 * one component registry that Resources owns, then registers the scene list and passes its error,
 * if there is one, to the caller.
 */
#include "app/ContentSetup.h"

#include <cstdlib>

#include "ads/AdsRegistration.h"
#include "app/FrameReadout.h"
#include "camera/CameraComponents.h"
#include "combat/CombatRegistration.h"
#include "enemies/EnemiesRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/GameRegistration.h"
#include "hero/HeroRegistration.h"
#include "menus/MenusRegistration.h"
#include "viewer/ViewerRegistration.h"

namespace app {

std::filesystem::path ContentRoot() {
    const char* overridden = std::getenv("KUROKUMO_CONTENT");
    if (overridden && *overridden) return overridden;
    // An installed game keeps its content in ../share/kurokumo/content beside its bin/ folder; a
    // game run from its build tree reads the source tree it was built from.
    std::error_code error;
    // Linux keeps the running program's path behind this link. An executable at /usr/bin/kurokumo
    // gives /usr after two parent steps, and so /usr/share/kurokumo/content.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed = executable.parent_path().parent_path() / "share/kurokumo/content";
        // The scene list serves as the marker of an installed game. With an error code passed in,
        // a missing or unreadable path counts as not found instead of throwing.
        if (std::filesystem::is_regular_file(installed / "scenes/scenes.json", error)) return installed;
    }
    return KUROKUMO_CONTENT_DIR;
}

std::optional<std::string> SetUpContent(engine::Engine& engine, const std::filesystem::path& root) {
    engine::Resources& resources = engine.Service<engine::Resources>();
    // Has to come before RegisterSceneList, which reads its file from under this root.
    resources.SetContentRoot(root);
    engine::ComponentRegistry& registry = resources.registry();
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterAnimComponents(registry, engine);
    engine::RegisterRenderComponents(registry);
    engine::RegisterAudioComponents(registry, engine);
    engine::RegisterUiComponents(registry, engine);
    kurokumo::RegisterHeroComponents(registry);
    kurokumo::RegisterCameraComponents(registry);
    kurokumo::RegisterCombatComponents(registry);
    kurokumo::RegisterGameComponents(registry);
    kurokumo::RegisterEnemyComponents(registry);
    kurokumo::RegisterMenuComponents(registry);
    kurokumo::RegisterViewerComponents(registry);
    kurokumo::RegisterAdsComponents(registry, engine);
    registry.Register<FrameReadout>("FrameReadout");
    return engine::RegisterSceneList(engine);
}

}  // namespace app
