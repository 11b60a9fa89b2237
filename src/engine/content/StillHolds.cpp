/*
 * Goes through the held references in the order the caller listed them and stops at the first one
 * missing, so a call logs at most one loss.
 */
#include "engine/content/StillHolds.h"

#include <string>
#include <typeinfo>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The name content files know the component's class by.
std::string ClassName(const Component& component) {
    const Resources* resources = component.engine().FindService<Resources>();
    // On a polymorphic reference typeid gives the runtime class, so the registry is asked about
    // the derived type, not Component.
    std::string name = resources ? resources->registry().NameOf(typeid(component)) : std::string();
    return name.empty() ? "A component" : name;
}

}  // namespace

bool StillHolds(Component& self, std::initializer_list<Held> held) {
    for (const Held& each : held) {
        if (each.present) continue;
        Log::Error(ClassName(self) + " on '" + self.gameObject().name() + "' lost " + std::string(each.what) +
                   " and is switched off");
        self.SetEnabled(false);
        return false;
    }
    return true;
}

}  // namespace engine
