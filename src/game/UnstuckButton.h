#pragma once
// The unstuck button, for now a plain labelled rectangle: hidden until the hero is reported stuck
// jumping at a wall (the named message "DisplayButton"); pressing it puts his climb and its
// animation back to hanging and hides it again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class HeroClimb;

class UnstuckButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;  // shown while the hero is stuck

    UnstuckButton();
    void Start() override;
    // The button's click.
    void Reset();

    static void Describe(engine::FieldList<UnstuckButton>& fields);

  private:
    void Show(bool shown);

    engine::Ref<HeroAnim> anim;
    engine::Ref<HeroClimb> climb;
};

}  // namespace kurokumo
