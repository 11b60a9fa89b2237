#pragma once
// The end of a level until the levels have an end test of their own: the hero entering this
// trigger wins the level.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class LevelGoal : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<LevelGoal>& fields);
};

}  // namespace kurokumo
