#pragma once
// A weapon's trigger: whatever it enters that carries the weapon's target tag is sent
// "ApplyDamage" with the weapon's damage, once per collider entered. A hero's bone collider
// passes the hit on to the hero himself. Trigger volumes are not struck.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class SwordCollision : public engine::Component {
public:
    float damage = 10.0f;        // hit points per contact
    std::string tag = "Player";  // tag of what this weapon hurts

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<SwordCollision>& fields);
};

}  // namespace kurokumo
