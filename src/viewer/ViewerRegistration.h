#pragma once
// The clip viewer's component classes, for content files.

namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterViewerComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
