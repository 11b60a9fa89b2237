#pragma once
// The one way the game asks for ads. One bridge lives per process; a level started directly has
// none, and then every request is a no-op.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class AdsBridge : public engine::Component {
public:
    enum class BannerPosition { Top = 0, Bottom = 1 };

    static engine::Ref<AdsBridge> instance;  // the surviving bridge

    BannerPosition Position = BannerPosition::Bottom;

    void ShowBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void OnAdWatched(bool status);

    static void Describe(engine::FieldList<AdsBridge>& fields);
};

// For callers that may run without a bridge.
void ShowInterstitialAd();
void ShowRewardedVideoAd();

}  // namespace kurokumo
