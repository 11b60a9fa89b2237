#pragma once
// The finish trigger of a level: the hero entering it stops the game, shows the level-complete
// panel, unlocks the second sword cell and, up to level 6, the next level. Unlike the game
// manager's finish it leaves the sound playing and shows no ad.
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

class LevelFinishCheck : public engine::Component {
public:
    static constexpr int kLastUnlockingLevel = 5;  // finishing it opens level 6, the highest this trigger opens

    engine::Ref<engine::GameObject> LevelCompPanel;
    engine::Ref<engine::GameObject> gameplayPanel;  // hidden at the finish
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<LevelFinishCheck>& fields);

private:
    bool found = false;  // the unlock happened
};

}  // namespace kurokumo
