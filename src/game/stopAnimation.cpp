/*
 * Plays one fixed clip when the component starts, and does nothing if the object has no clip
 * player.
 */
#include "game/stopAnimation.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldList.h"

namespace kurokumo {

void stopAnimation::Describe(engine::FieldList<stopAnimation>&) {}

void stopAnimation::Start() {
    if (auto* player = GetComponent<engine::ClipPlayer>()) player->Play(kClip);
}

}  // namespace kurokumo
