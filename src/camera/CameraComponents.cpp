#include "camera/CameraComponents.h"

#include "camera/HeroCamera.h"
#include "camera/UnderWaterFX.h"
#include "engine/content/ComponentRegistry.h"

namespace kurokumo {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroCamera>("HeroCamera");
    registry.Register<UnderWaterFX>("UnderWaterFX");
}

}  // namespace kurokumo
