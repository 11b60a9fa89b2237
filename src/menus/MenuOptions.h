#pragma once
// The options panel: music and effects volume sliders and the three difficulty buttons, stored
// under "MusicValue", "FxValue" and "Difficulty". The music slider sets the menu music's volume
// while it moves. The sliders store only while the panel is open (allowSet), so putting the
// stored values on them at set-up stores nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPainter.h"

namespace engine {
template <class T>
class FieldList;
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace kurokumo {

class MenuOptions : public engine::Component {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> fxSlider;
    engine::Ref<engine::Button> easyButton;
    engine::Ref<engine::Button> mediumButton;
    engine::Ref<engine::Button> hardButton;
    engine::Sprite selectedSprite;
    engine::Sprite nonSelectedSprite;
    engine::Ref<engine::GameObject> mainMenuCamera;  // carries the menu music

    MenuOptions();

    void Awake() override;
    void Start() override;
    void OnEnable() override { AllowSetTrue(); }
    void OnDisable() override { AllowSetFalse(); }

    void setSavedOptionvalues();
    void AllowSetTrue() { allowSet = true; }
    void AllowSetFalse() { allowSet = false; }
    void OnMusicSliderValueChanged();
    void OnFXSliderValueChanged();
    void EasyButton() { ChooseDifficulty(1); }
    void MediumButton() { ChooseDifficulty(2); }
    void HardButton() { ChooseDifficulty(3); }

    static void Describe(engine::FieldList<MenuOptions>& fields);

private:
    void ChooseDifficulty(int difficulty);
    void ShowDifficulty(int difficulty);

    bool allowSet = false;
    bool listening_ = false;
};

}  // namespace kurokumo
