#pragma once
// The walk-in menu: the hero walks into trigger volumes whose tags pick the action ("Play",
// "Help", "RateUs", "MoreFun", "Exit"), with a rate prompt and dialogs of its own. Every volume
// carries one of these.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
class Collider;
class GameObject;
class TouchStick;
class TouchLookPad;
}  // namespace engine

namespace kurokumo {

class MainMenuTuro : public engine::Component {
public:
    std::string Tag;  // this volume's tag, taken when the hero enters
    bool playerIn = false;
    engine::Ref<engine::TouchStick> playerMove;
    engine::Ref<engine::TouchLookPad> PlayerLook;
    engine::Ref<engine::GameObject> helpScreen;
    engine::Ref<engine::GameObject> ExitDialogue;
    engine::Ref<engine::GameObject> rateUsPanel;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerPos;  // where the hero is put back after a dialog

    MainMenuTuro();
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ShowCan();
    void changeState();
    void btn_rate_yes();
    void btn_rate_no();
    void btn_Exit_Yes();
    void btn_Exit_No();
    void Free_Games();
    void help_Back();

    static void Describe(engine::FieldList<MainMenuTuro>& fields);

private:
    void SetSticksShown(bool shown);
    void PutBack();

    int i = 2;
};

}  // namespace kurokumo
