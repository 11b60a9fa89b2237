/*
 * Runs the picture story on timed calls made by name. Start holds the sound and the intro camera,
 * then sets off two separate chains: setDown and setUp hand the alpha pulse to each other, and set
 * brings the next button back after a delay. Each press of next shows one more picture until the
 * list runs out, and then the held objects are released.
 */
#include "game/Story.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ControlVisibility.h"
#include "game/GameManager.h"
#include "game/ProgressOf.h"

namespace kurokumo {

Story::Story() {
    RegisterCall("next", [this] { next(); });
    RegisterCall("set", [this] { set(); });
    RegisterCall("setUp", [this] { setUp(); });
    RegisterCall("setDown", [this] { setDown(); });
}

void Story::Describe(engine::FieldList<Story>& fields) {
    fields.field("screenShots", &Story::screenShots)
        .field("nextButton", &Story::nextButton)
        .field("camera", &Story::camera)
        .field("audiosource", &Story::audiosource)
        .field("audiosource2", &Story::audiosource2)
        .field("gamemanager", &Story::gamemanager);
}

void Story::Start() {
    if (ProgressOf(preferences).Level() >= 2) HideScreen();
    picture = GetComponent<engine::UiImage>();
    ShowNextButton(false);
    Hold(true);
    setDown();
    Invoke("set", kButtonDelay);
    InvokeRepeating("setDown", 0.0f, kPulseStep);
}

void Story::setDown() {
    // At 150 the pulse turns. The falling timer must be cancelled, or both would run and work
    // against each other. From 255 down takes 105 steps, about 1.05 s.
    if (animCount <= kLowAlpha) {
        InvokeRepeating("setUp", 0.0f, kPulseStep);
        CancelInvoke("setDown");
        return;
    }
    --animCount;
    ShowAlpha();
}

void Story::setUp() {
    // Rising goes on through 254, so the last step reaches 255, full opacity.
    if (animCount > kHighAlpha) {
        InvokeRepeating("setDown", 0.0f, kPulseStep);
        CancelInvoke("setUp");
        return;
    }
    ++animCount;
    ShowAlpha();
}

void Story::ShowAlpha() {
    if (picture) picture->color = engine::Color32(255, 255, 255, animCount);
}

void Story::set() { ShowNextButton(true); }

void Story::next() {
    // With three pictures, count starts at 1: two presses show entries 1 and 2, and the third, at
    // count 3, ends the story.
    if (count >= 0 && static_cast<std::size_t>(count) < screenShots.size()) {
        if (picture) picture->overrideSprite = screenShots[static_cast<std::size_t>(count)];
    } else {
        if (gamemanager) {
            if (auto* manager = gamemanager->GetComponent<GameManager>()) manager->callFirstAnim();
        }
        // Start had the clip player switched off, so it is enabled again before Play.
        Hold(false);
        if (camera) {
            if (auto* player = camera->GetComponent<engine::ClipPlayer>()) player->Play();
        }
        HideScreen();
    }
    ++count;
    // Taking the button away for 0.5 s keeps a quick double press from skipping a picture.
    ShowNextButton(false);
    Invoke("set", kButtonDelay);
}

void Story::ShowNextButton(bool shown) {
    if (nextButton) ShowControl(nextButton->gameObject(), shown);
}

// The level's sound and the intro camera wait while the story shows.
void Story::Hold(bool held) {
    for (const auto& object : {audiosource, audiosource2}) {
        if (!object) continue;
        if (auto* source = object->GetComponent<engine::AudioSource>()) source->SetEnabled(!held);
    }
    if (camera) {
        if (auto* player = camera->GetComponent<engine::ClipPlayer>()) player->SetEnabled(!held);
    }
}

void Story::HideScreen() {
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace kurokumo
