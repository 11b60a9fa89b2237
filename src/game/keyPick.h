#pragma once
// A key: whatever touches it takes it, and the door and the statue go, the statue's fighter
// coming to life in its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class keyPick : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj;  // the key
    engine::Ref<engine::GameObject> Door;
    engine::Ref<engine::GameObject> Statiue;
    engine::Ref<engine::GameObject> statiueFighter;  // replaces the statue

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<keyPick>& fields);
};

}  // namespace kurokumo
