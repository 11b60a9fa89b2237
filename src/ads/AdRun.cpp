#include "ads/AdRun.h"

#include "ads/AdsBridge.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"

namespace kurokumo {

namespace {
// On a phone every move is a touch; here the keyboard, mouse and controller play as well, and a
// player steering with them is not idle.
bool Playing(const engine::Input& input) {
    namespace names = engine::input_names;
    for (const auto button : names::kButtons) {
        if (input.GetButton(button)) return true;
    }
    for (const auto axis : names::kAxes) {
        if (input.GetAxis(axis) != 0.0f) return true;
    }
    return false;
}
}  // namespace

void AdRun::Describe(engine::FieldList<AdRun>& fields) {
    // Zero would ask for an interstitial every frame.
    fields.field("incTime", &AdRun::incTime).positive();
}

void AdRun::Start() { currentTime = incTime; }

void AdRun::Update() {
    const engine::Input& input = engine().Service<engine::Input>();
    const bool pressed = input.IsPrimaryPointerHeld();
    if (pressed) {
        // Once per press: a finger resting on a touch stick would fill the log every frame.
        if (!wasPressed_) engine::Log::Info("Button IsPressed");
        currentTime = incTime;
    } else if (Playing(input)) {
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
