#include "ads/AdsBridge.h"

#include "ads/AdNetwork.h"
#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"

namespace kurokumo {

engine::Ref<AdsBridge> AdsBridge::instance;

void AdsBridge::Describe(engine::FieldList<AdsBridge>& fields) {
    fields.field("Position", &AdsBridge::Position, {{"Top", BannerPosition::Top}, {"Bottom", BannerPosition::Bottom}});
}

void AdsBridge::Awake() {
    if (instance && instance != this) {
        Destroy(gameObject());  // a copy from a scene loaded later
    } else {
        instance = this;
    }
    engine().scenes().DontDestroyOnLoad(gameObject());
}

void AdsBridge::Start() {
    // A copy lives on until the end of the frame it was loaded in; it must not start the ads again.
    if (instance != this) return;
    if (AdProvider* ads = provider()) ads->Initialize();
    ShowBanner();
}

void AdsBridge::ShowBanner() {
    if (AdProvider* ads = provider()) ads->ShowBanner(Position, BannerSize::Smart);
}

void AdsBridge::ShowInterstitial(AdPlacement placement) {
    if (AdProvider* ads = provider()) ads->ShowInterstitial(placement);
}

void AdsBridge::ShowRewardedVideo(AdPlacement placement) {
    AdProvider* ads = provider();
    if (!ads) return;
    // The outcome may come after the bridge is gone.
    ads->ShowRewardedVideo(placement, [bridge = engine::Ref<AdsBridge>(this)](bool completed) {
        if (bridge) bridge->OnAdWatched(completed);
    });
}

void AdsBridge::OnAdWatched(bool) {}

AdProvider* AdsBridge::provider() const {
    const AdNetwork* network = engine().FindService<AdNetwork>();
    return network ? network->provider() : nullptr;
}

void ShowInterstitialAd(AdPlacement placement) {
    if (AdsBridge::instance) AdsBridge::instance->ShowInterstitial(placement);
}

void ShowRewardedVideoAd(AdPlacement placement) {
    if (AdsBridge::instance) AdsBridge::instance->ShowRewardedVideo(placement);
}

}  // namespace kurokumo
