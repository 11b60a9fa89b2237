#include "ads/AdRun.h"

#include "ads/AdsBridge.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace kurokumo {

void AdRun::Describe(engine::FieldList<AdRun>& fields) {
    // Zero would ask for an interstitial every frame.
    fields.field("incTime", &AdRun::incTime).positive();
}

void AdRun::Start() { currentTime = incTime; }

void AdRun::Update() {
    const bool pressed = engine().Service<engine::Input>().IsPrimaryPointerHeld();
    if (pressed) {
        // Once per press: a finger resting on a touch stick would fill the log every frame.
        if (!wasPressed_) engine::Log::Info("Button IsPressed");
        currentTime = incTime;
    }
    wasPressed_ = pressed;
    currentTime -= time().deltaTime;
    if (currentTime <= 0.0f) {
        ShowInterstitialAd(AdPlacement::Idle);
        currentTime = incTime;
    }
}

}  // namespace kurokumo
