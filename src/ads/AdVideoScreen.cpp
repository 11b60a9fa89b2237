#include "ads/AdVideoScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace kurokumo {

AdVideoScreen::AdVideoScreen() {
    RegisterCall("btn_Close", [this] { btn_Close(); });
}

void AdVideoScreen::Describe(engine::FieldList<AdVideoScreen>& fields) {
    // Must be above zero, since ShowProgress divides by it.
    fields.field("videoLength", &AdVideoScreen::videoLength)
        .positive()
        .field("progress", &AdVideoScreen::progress)
        .required()
        .field("timeLeft", &AdVideoScreen::timeLeft)
        .field("closeLabel", &AdVideoScreen::closeLabel)
        .field("askedBy", &AdVideoScreen::askedBy);
}

void AdVideoScreen::Play(AdPlacement placement, AdProvider::WatchedCallback watched) {
    watched_ = std::move(watched);
    played_ = 0.0f;
    if (askedBy) askedBy->text = "asked by: " + std::string(NameOf(placement));
    ShowProgress();
}

void AdVideoScreen::Update() {
    if (finished()) return;
    // The cap makes the last step land exactly on videoLength, so the bar never passes full.
    played_ = std::min(played_ + time().unscaledDeltaTime, videoLength);
    ShowProgress();
    if (finished()) Report(true);
}

void AdVideoScreen::ShowProgress() {
    if (progress) progress->fillAmount = played_ / videoLength;
    if (timeLeft) {
        // Rounds up: with 1.2 of 5 s played, 3.8 shows as 4, and 0 never shows while it runs.
        const int seconds = static_cast<int>(std::ceil(videoLength - played_));
        timeLeft->text = finished() ? "Thanks for watching" : std::to_string(seconds) + " s left";
    }
    if (closeLabel) closeLabel->text = finished() ? "Close" : "Skip";
}

void AdVideoScreen::btn_Close() {
    Report(false);
    Destroy(gameObject());
}

// A video taken away unfinished (by any means) still reports once.
void AdVideoScreen::OnDestroy() { Report(false); }

void AdVideoScreen::Report(bool completed) {
    if (!watched_) return;
    // Emptied before the call, so a callback that closes or destroys this screen cannot cause a
    // second report.
    auto watched = std::move(watched_);
    watched_ = nullptr;
    watched(completed);
}

}  // namespace kurokumo
