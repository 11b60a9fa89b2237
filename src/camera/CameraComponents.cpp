/*
 * Registers each camera component type under a string equal to its class name. HeroSightline and
 * Noise are absent because they are plain helper objects held by HeroCamera and CameraShake, not
 * components.
 */
#include "camera/CameraComponents.h"

#include "camera/CameraCollision.h"
#include "camera/CameraShake.h"
#include "camera/HeroCamera.h"
#include "camera/PauseCameraRotation.h"
#include "camera/SmoothMouse.h"
#include "camera/UnderWaterFX.h"
#include "engine/content/ComponentRegistry.h"

namespace kurokumo {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroCamera>("HeroCamera");
    registry.Register<PauseCameraRotation>("PauseCameraRotation");
    registry.Register<CameraCollision>("CameraCollision");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<SmoothMouse>("SmoothMouse");
    registry.Register<UnderWaterFX>("UnderWaterFX");
}

}  // namespace kurokumo
