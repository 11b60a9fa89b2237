#include "app/ContentSetup.h"

#include <cstdlib>

#include "ads/AdsRegistration.h"
#include "app/FrameReadout.h"
#include "camera/CameraComponents.h"
#include "combat/CombatRegistration.h"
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
#include "viewer/ViewerRegistration.h"

namespace app {

std::filesystem::path ContentRoot() {
    const char* overridden = std::getenv("KUROKUMO_CONTENT");
    if (overridden && *overridden) return overridden;
    return KUROKUMO_CONTENT_DIR;
}

std::optional<std::string> SetUpContent(engine::Engine& engine, const std::filesystem::path& root) {
    engine::Resources& resources = engine.Service<engine::Resources>();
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
    kurokumo::RegisterViewerComponents(registry);
    kurokumo::RegisterAdsComponents(registry, engine);
    registry.Register<FrameReadout>("FrameReadout");
    return engine::RegisterSceneList(engine);
}

}  // namespace app
