#pragma once
// The local provider's full-screen placeholder ad: it says which placement asked, counts down,
// then offers a close button. It runs on real time, so an interstitial asked for by a frozen game
// (pause, game over, level complete) can still be closed.
#include "ads/AdPlacement.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class AdInterstitialScreen : public engine::Component {
public:
    float closeDelay = 3.0f;                 // s of real time before it can be closed
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> askedBy;

    AdInterstitialScreen();
    static void Describe(engine::FieldList<AdInterstitialScreen>& fields);

    void Show(AdPlacement placement);
    void Update() override;
    bool canClose() const { return left_ <= 0.0f; }
    void btn_Close();

private:
    void ShowCountdown();

    float left_ = 0.0f;  // s until it can be closed
};

}  // namespace kurokumo
