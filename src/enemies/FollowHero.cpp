#include "enemies/FollowHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace kurokumo {

void FollowHero::Start() {
    if (engine::GameObject* hero = scene().FindWithTag("Player")) hero_ = hero->transform();
    LateUpdate();
}

// After the ninjas have moved this frame, so the spots stand where the next frame reads them.
void FollowHero::LateUpdate() {
    if (hero_) transform().SetPositionAndRotation(hero_->position(), engine::kIdentity);
}

}  // namespace kurokumo
