#pragma once
// The hero's side of a level's hazards and set pieces, known by their tags: a deadly surface
// ends the game at once, two zones release the level's hidden enemies, and one zone clears
// level 4's hazard flag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class PlayerHit : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> zombes;  // the hidden enemies; entries 0..2 are used
    persistence::Preferences* preferences = nullptr;      // the process's record when null

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<PlayerHit>& fields);

private:
    // A list shorter than the level expects has nothing to switch for the missing entries.
    void SetZombie(std::size_t index, bool active);
};

}  // namespace kurokumo
