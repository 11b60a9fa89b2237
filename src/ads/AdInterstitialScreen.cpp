/*
 * Holds an ad screen open for a set delay before it can be closed. Show starts the count from
 * closeDelay, Update runs it down, and both redraw through ShowCountdown, which shows either the
 * countdown or the close button.
 */
#include "ads/AdInterstitialScreen.h"

#include <cmath>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace kurokumo {

AdInterstitialScreen::AdInterstitialScreen() {
    RegisterCall("btn_Close", [this] { btn_Close(); });
}

void AdInterstitialScreen::Describe(engine::FieldList<AdInterstitialScreen>& fields) {
    fields.field("closeDelay", &AdInterstitialScreen::closeDelay)
        .field("closeButton", &AdInterstitialScreen::closeButton)
        .required()
        .field("countdown", &AdInterstitialScreen::countdown)
        .required()
        .field("askedBy", &AdInterstitialScreen::askedBy);
}

void AdInterstitialScreen::Show(AdPlacement placement) {
    left_ = closeDelay;
    if (askedBy) askedBy->text = "asked by: " + std::string(NameOf(placement));
    ShowCountdown();
}

void AdInterstitialScreen::Update() {
    if (canClose()) return;
    left_ -= time().unscaledDeltaTime;
    // Also runs in the frame that ends the wait, swapping label for button; later frames return
    // early.
    ShowCountdown();
}

void AdInterstitialScreen::ShowCountdown() {
    if (closeButton) closeButton->SetActive(canClose());
    if (!countdown) return;
    countdown->gameObject().SetActive(!canClose());
    // Rounded up, so 2.3 s left reads 3.
    countdown->text = "Close in " + std::to_string(static_cast<int>(std::ceil(left_)));
}

void AdInterstitialScreen::btn_Close() {
    // Checked again here, so a call during the wait does nothing.
    if (canClose()) Destroy(gameObject());
}

}  // namespace kurokumo
