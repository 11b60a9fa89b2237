#pragma once
// A stair that falls under gravity 3.5 s after the hero first touches it.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class stairFall : public engine::Component {
public:
    static constexpr float kFallDelay = 3.5f;  // s

    stairFall();
    void OnCollisionEnter(const engine::Collision& collision) override;
    void addRigidbody();

    static void Describe(engine::FieldList<stairFall>& fields);
};

}  // namespace kurokumo
