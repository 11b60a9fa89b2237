#pragma once
// Switches a machine's second part off about a second after its first part went off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class disableMachin : public engine::Component {
public:
    static constexpr float kCheckDelay = 1.0f;  // s

    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;  // follows obj1 off

    disableMachin();
    void Update() override;
    void checkit();

    static void Describe(engine::FieldList<disableMachin>& fields);
};

}  // namespace kurokumo
