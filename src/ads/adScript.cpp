/*
 * Lets content call showVideo by name, requesting a rewarded video for VideoButton.
 */
#include "ads/adScript.h"

#include "ads/AdsBridge.h"

namespace kurokumo {

adScript::adScript() {
    RegisterCall("showVideo", [this] { showVideo(); });
}

void adScript::showVideo() { ShowRewardedVideoAd(AdPlacement::VideoButton); }

}  // namespace kurokumo
