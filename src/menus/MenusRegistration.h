#pragma once
// Makes the menu components known to scene files.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterMenuComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
