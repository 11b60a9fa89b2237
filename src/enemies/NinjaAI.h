#pragma once
// The enemy ninja that waits until the hero enters its trigger volume, dies at 10 health or
// less, and may set something off (FireToCreat) as it dies.
#include "enemies/EnemyNinja.h"

namespace engine {
class Collider;
}

namespace kurokumo {

class NinjaAI : public EnemyNinja {
public:
    static constexpr float kDeathHealth = 10.0f;

    engine::Ref<engine::GameObject> FireToCreat;  // switched on at death when creatOther
    bool creatOther = false;

    NinjaAI() : EnemyNinja(kDeathHealth) {}

    const char* kind() const override { return "NinjaAI"; }

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<NinjaAI>& fields);

protected:
    void OnDeathBegins() override;
};

}  // namespace kurokumo
