#include "ads/AdsBridge.h"

#include "engine/content/FieldList.h"
#include "engine/core/Log.h"

namespace kurokumo {

engine::Ref<AdsBridge> AdsBridge::instance;

void AdsBridge::ShowBanner() { engine::Log::Info("ads: banner"); }

void AdsBridge::ShowInterstitial() { engine::Log::Info("ads: interstitial"); }

void AdsBridge::ShowRewardedVideo() { engine::Log::Info("ads: rewarded video"); }

void AdsBridge::OnAdWatched(bool) {}

void AdsBridge::Describe(engine::FieldList<AdsBridge>&) {}

void ShowInterstitialAd() {
    if (AdsBridge::instance) AdsBridge::instance->ShowInterstitial();
}

void ShowRewardedVideoAd() {
    if (AdsBridge::instance) AdsBridge::instance->ShowRewardedVideo();
}

}  // namespace kurokumo
