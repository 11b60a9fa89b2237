#pragma once
// Keeps its object on the hero's position, unturned, so the spots placed below it (an enemy
// ninja's targetArroundPlayer) ring him wherever he goes, the same places for every ninja.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace kurokumo {

class FollowHero : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> hero_;
};

}  // namespace kurokumo
