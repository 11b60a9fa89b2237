#pragma once
// A button's way to another scene by name: the walk-in menu and the portal room are reached from
// the main menu and the level panel this way.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace kurokumo {

class SceneLink : public engine::Component {
public:
    std::string scene;  // a name of the scene list

    SceneLink();
    void Load();

    static void Describe(engine::FieldList<SceneLink>& fields);
};

}  // namespace kurokumo
