#pragma once
// An interstitial after `incTime` seconds of game time without a touch or click, or any other
// play. A held touch keeps winding the clock back; the clock stands still while the game is
// frozen.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class AdRun : public engine::Component {
public:
    float incTime = 90.0f;     // s, the idle stretch before an interstitial
    float currentTime = 0.0f;  // s left before the next one

    static void Describe(engine::FieldList<AdRun>& fields);

    void Start() override;
    void Update() override;

private:
    bool wasPressed_ = false;
};

}  // namespace kurokumo
