#pragma once
// The menu's background ninja: plays each of its clips once at start, then every
// `repeatAnimationTime` seconds queues all but the first to play one after another.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
class AudioClip;
}  // namespace engine

namespace kurokumo {

class MainMenuAnimationToggle : public engine::Component {
public:
    float repeatAnimationTime = 20.0f;  // s between two rounds of the queued clips
    std::vector<std::string> clipAnims;  // clip names of this object's clip player
    std::shared_ptr<const engine::AudioClip> roarSound;
    std::shared_ptr<const engine::AudioClip> animalCattle;

    MainMenuAnimationToggle();
    void Start() override;
    void ToggleAnimation();

    static void Describe(engine::FieldList<MainMenuAnimationToggle>& fields);
};

}  // namespace kurokumo
