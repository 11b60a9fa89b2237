#pragma once
// The main menu's controller: applies the stored music volume, sets up the options panel, counts
// the visits for the rate prompt (every third), and serves the menu's buttons.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace kurokumo {

class MenuOptions;

class MainMenuScript : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> BtnClickClip;
    engine::Ref<engine::GameObject> helpScreen;
    engine::Ref<engine::GameObject> MainMenu;  // the button panel
    engine::Ref<engine::GameObject> exit_Panel;
    engine::Ref<engine::GameObject> rate_Us_Panel;
    engine::Ref<engine::GameObject> Options_Panel;
    engine::Ref<engine::GameObject> mainCamera;  // carries the menu music
    engine::Ref<MenuOptions> options;

    MainMenuScript();
    void Start() override;

    void PlaySound();
    void btn_Play();
    void btn_help();
    void help_Back();
    void btn_Options();
    void optionsBack();
    void btn_Rate_Us();
    void btn_rate_yes();
    void btn_rate_no();
    void btn_Exit();
    void btn_Exit_Yes();
    void btn_Exit_No();
    void Free_Games();
    void showAd();

    static void Describe(engine::FieldList<MainMenuScript>& fields);

private:
    engine::Ref<engine::AudioSource> srcBtnClick;
};

}  // namespace kurokumo
