/*
 * Plays the object's clips on a timer: Start sets the clip player going once, then ToggleAnimation
 * queues further clips by name at each repeat. The constructor registers ToggleAnimation under the
 * string that Start passes to InvokeRepeating, so the two strings must stay the same. An object
 * without a clip player does nothing.
 */
#include "menus/MainMenuAnimationToggle.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"

namespace kurokumo {

MainMenuAnimationToggle::MainMenuAnimationToggle() {
    RegisterCall("ToggleAnimation", [this] { ToggleAnimation(); });
}

void MainMenuAnimationToggle::Describe(engine::FieldList<MainMenuAnimationToggle>& fields) {
    fields.field("repeatAnimationTime", &MainMenuAnimationToggle::repeatAnimationTime)
        .field("clipAnims", &MainMenuAnimationToggle::clipAnims)
        .field("roarSound", &MainMenuAnimationToggle::roarSound)
        .field("animalCattle", &MainMenuAnimationToggle::animalCattle);
}

void MainMenuAnimationToggle::Start() {
    if (auto* clips = gameObject().GetComponent<engine::ClipPlayer>()) {
        clips->SetWrapMode(engine::WrapMode::Once);
        clips->Play();
    }
    InvokeRepeating("ToggleAnimation", 2.0f, repeatAnimationTime);
}

void MainMenuAnimationToggle::ToggleAnimation() {
    auto* clips = gameObject().GetComponent<engine::ClipPlayer>();
    if (!clips) return;
    // Counts from 1 to leave out the first clip: {a, b, c} queues b, then c, while an empty or
    // one-entry list queues nothing.
    for (std::size_t i = 1; i < clipAnims.size(); ++i) clips->Queue(clipAnims[i]);
}

}  // namespace kurokumo
