#pragma once
// The one way the game asks for ads. One bridge lives per process: the first one created is kept
// across scene loads, and a copy in a scene loaded later removes itself. A level started
// directly has none, and then every request is a no-op.
#include "ads/AdPlacement.h"
#include "ads/AdProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class AdsBridge : public engine::Component {
public:
    using BannerPosition = kurokumo::BannerPosition;

    static engine::Ref<AdsBridge> instance;  // the surviving bridge

    BannerPosition Position = BannerPosition::Bottom;

    void Awake() override;
    void Start() override;

    void ShowBanner();
    void ShowInterstitial(AdPlacement placement = AdPlacement::Unnamed);
    void ShowRewardedVideo(AdPlacement placement = AdPlacement::Unnamed);
    // A rewarded video's outcome; rewards grant nothing in this game.
    void OnAdWatched(bool status);

    static void Describe(engine::FieldList<AdsBridge>& fields);

private:
    AdProvider* provider() const;
};

// For callers that may run without a bridge.
void ShowInterstitialAd(AdPlacement placement = AdPlacement::Unnamed);
void ShowRewardedVideoAd(AdPlacement placement = AdPlacement::Unnamed);

}  // namespace kurokumo
