/*
 * Plays one clip from the start and stops it when an object named "Sphere" collides; an object
 * without a clip player is left alone in both steps.
 */
#include "game/stopAnimationMachine.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace kurokumo {

void stopAnimationMachine::Describe(engine::FieldList<stopAnimationMachine>&) {}

void stopAnimationMachine::Start() {
    if (auto* player = GetComponent<engine::ClipPlayer>()) player->Play(kClip);
}

void stopAnimationMachine::OnCollisionEnter(const engine::Collision& collision) {
    // Logged for a collision with any object, because the name is tested only afterwards.
    engine::Log::Info("I am  touching......");
    if (collision.gameObject->name() != "Sphere") return;
    if (auto* player = GetComponent<engine::ClipPlayer>()) player->Stop(kClip);
    engine::Log::Info("Animation stoped.......");
}

}  // namespace kurokumo
