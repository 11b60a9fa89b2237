#pragma once
// The walk-in level choice: a portal per level, tagged "1" to "8", each carrying one of these;
// locked levels are closed by a barrier. Walking into a portal stores its level and loads the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
class Collider;
class GameObject;
}  // namespace engine

namespace kurokumo {

class NewLevelSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> pleaseWait;
    std::vector<engine::Ref<engine::GameObject>> levels;  // entry i: the barrier of level i + 1
    std::string Tag;                                      // this portal's tag, taken when the hero enters

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CallLevel();

    static void Describe(engine::FieldList<NewLevelSelection>& fields);
};

}  // namespace kurokumo
