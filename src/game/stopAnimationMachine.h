#pragma once
// Level 6's machine: its clip plays until a ball (an object named "Sphere") hits it.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class stopAnimationMachine : public engine::Component {
public:
    static constexpr const char* kClip = "level 6 animation";

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::FieldList<stopAnimationMachine>& fields);
};

}  // namespace kurokumo
