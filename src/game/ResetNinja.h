#pragma once
// The unstuck button: it comes on once both the animation and the climbing have reported the hero
// stuck in a wall jump ("DisplayButton"), in either order, and puts the hero back when pressed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class HeroClimb;

class ResetNinja : public engine::Component {
public:
    static constexpr const char* kAnimReport = "first123123";
    static constexpr const char* kClimbReport = "second123123";

    engine::Ref<HeroAnim> anim;
    engine::Ref<HeroClimb> climb;
    engine::Ref<engine::Text> text;  // the button's label

    ResetNinja();

    void Start() override;
    void DisplayButton(const std::string& report);
    void DisableButton();
    void Reset();

    static void Describe(engine::FieldList<ResetNinja>& fields);

private:
    void Show(bool shown);

    bool a = false;  // the animation's report arrived
    bool b = false;  // the climbing's report arrived
    engine::Ref<engine::Button> button;
};

}  // namespace kurokumo
