#pragma once
// A coin: the hero touching it adds its value to the stored coins at once, and it is gone.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class GetCoin : public engine::Component {
public:
    int coins = 200;
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList<GetCoin>& fields);

private:
    bool get = false;  // picked up: a second touch before it is gone adds nothing
};

}  // namespace kurokumo
