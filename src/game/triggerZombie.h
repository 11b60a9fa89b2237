#pragma once
// A hidden scene object released when the hero bumps into this one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class triggerZombie : public engine::Component {
public:
    engine::Ref<engine::GameObject> zombie;  // hidden until the hero touches this object

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::FieldList<triggerZombie>& fields);
};

}  // namespace kurokumo
