#pragma once
// Switches another object on 3 s after it first runs, and is gone 3 s after that.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class Fire : public engine::Component {
public:
    static constexpr float kDelay = 3.0f;  // s before the object shows, and again before this goes

    engine::Ref<engine::GameObject> objectToSetActive;

    void Start() override;

    static void Describe(engine::FieldList<Fire>& fields);

private:
    engine::Coroutine wait();
};

}  // namespace kurokumo
