#pragma once
// A shortcut for testers: 0 loads the main menu, 9 the level selection.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class ReloadLvl : public engine::Component {
public:
    void Update() override;

    static void Describe(engine::FieldList<ReloadLvl>& fields);
};

}  // namespace kurokumo
