#pragma once
// Carries the hero on a moving platform: entering its volume hangs him under the platform, in a
// new holder each time; leaving it puts him back at the top of the scene.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class PlayerTrans : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::FieldList<PlayerTrans>& fields);
};

}  // namespace kurokumo
