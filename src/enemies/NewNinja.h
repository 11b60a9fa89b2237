#pragma once
// The enemy ninja that chases the hero from the start, dies at 0 health or less, stands idle
// whenever it has nothing else to play, and logs each ninja its spacing scan looks at.
#include "enemies/EnemyNinja.h"

namespace kurokumo {

class NewNinja : public EnemyNinja {
public:
    static constexpr float kDeathHealth = 0.0f;
    static constexpr float kHitBloodSeconds = 1.0f;  // s a hit's blood stays on

    NewNinja() : EnemyNinja(kDeathHealth) {}

    const char* kind() const override { return "NewNinja"; }

    void Start() override;

    static void Describe(engine::FieldList<NewNinja>& fields);

protected:
    void OnScanned(const engine::GameObject& entry, float distance) override;
    void Rest() override;
    void Bleed() override;

private:
    engine::Coroutine waitblood(engine::Ref<engine::GameObject> blood);
};

}  // namespace kurokumo
