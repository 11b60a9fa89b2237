#pragma once
// The pictures shown before level 1: the picture's alpha pulses between 150 and 255 while the
// next button (back 0.5 s after each press) steps through them; after the last the intro camera,
// the level's sound and the game manager's intro take over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPainter.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class Story : public engine::Component {
public:
    static constexpr float kPulseStep = 0.01f;   // s per step of alpha
    static constexpr float kButtonDelay = 0.5f;  // s until the next button shows again
    static constexpr int kLowAlpha = 150;
    static constexpr int kHighAlpha = 254;  // rising stops above it

    std::vector<engine::Sprite> screenShots;  // entry 0 shows before the first press
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> camera;  // carries the intro camera's clip player
    engine::Ref<engine::GameObject> audiosource;
    engine::Ref<engine::GameObject> audiosource2;
    engine::Ref<engine::GameObject> gamemanager;
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    Story();

    void Start() override;
    void next();
    int alpha() const { return animCount; }

    static void Describe(engine::FieldList<Story>& fields);

private:
    void set();
    void setUp();
    void setDown();
    void ShowAlpha();
    void ShowNextButton(bool shown);
    void Hold(bool held);
    void HideScreen();

    int count = 1;  // the next picture
    int animCount = 255;
    engine::Ref<engine::UiImage> picture;
};

}  // namespace kurokumo
