#include "camera/CameraComponents.h"

#include "camera/HeroCamera.h"
#include "engine/content/ComponentRegistry.h"

namespace kurokumo {

void RegisterCameraComponents(engine::ComponentRegistry& registry) { registry.Register<HeroCamera>("HeroCamera"); }

}  // namespace kurokumo
