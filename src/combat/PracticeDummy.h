#pragma once
// A target to practise on: it counts and logs the damage it is dealt and flashes with each hit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class MeshRenderer;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class PracticeDummy : public engine::Component {
public:
    float flashTime = 0.15f;                     // s the dummy shows a hit
    engine::Color flashColor{1.0f, 0.25f, 0.2f, 1.0f};

    PracticeDummy();
    static void Describe(engine::FieldList<PracticeDummy>& fields);

    void Start() override;
    void Update() override;

    void ApplyDamage(float amount);
    int hits() const { return hits_; }
    float damageTaken() const { return damageTaken_; }
    bool flashing() const { return flashLeft_ > 0.0f; }

private:
    int hits_ = 0;
    float damageTaken_ = 0.0f;
    // The look that flashes, on the dummy's own object; without one the dummy only counts.
    engine::Ref<engine::MeshRenderer> body;
    float flashLeft_ = 0.0f;  // s
    engine::Color restColor_{1.0f};
};

}  // namespace kurokumo
