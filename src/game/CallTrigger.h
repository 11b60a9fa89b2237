#pragma once
// A volume that loses the level when the hero enters it, without an ad.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class CallTrigger : public engine::Component {
public:
    static constexpr float kGameOverDelay = 0.3f;  // s

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<CallTrigger>& fields);
};

}  // namespace kurokumo
