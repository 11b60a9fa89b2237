#pragma once
// The level panel: one button per level, locked above the highest unlocked level; choosing a level
// stores it and loads the game scene.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPainter.h"

namespace engine {
template <class T>
class FieldList;
class AudioClip;
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

namespace kurokumo {

class LevelSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelselection;
    engine::Ref<engine::GameObject> swordselect;
    std::shared_ptr<const engine::AudioClip> BtnClickClip;
    engine::Ref<engine::GameObject> pleaseWait;  // shown while the game scene loads
    engine::Ref<engine::GameObject> mainCamera;  // carries the music
    std::vector<engine::Ref<engine::Button>> levels;  // entry i: level i + 1; each has a child "lock"
    engine::Sprite lockSprite;

    LevelSelection();
    void Start() override;

    void PlaySound();
    void SelectLevelPress(int levelNum);
    void btn_back();
    static void startDialog(engine::Engine& engine);

    static void Describe(engine::FieldList<LevelSelection>& fields);

private:
    engine::Ref<engine::AudioSource> srcBtnClick;
};

}  // namespace kurokumo
