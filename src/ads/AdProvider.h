#pragma once
// What the game needs of an ad network. The desktop build plugs in the local placeholder
// provider; a phone build plugs a network's package in behind the same calls. Every call comes
// from the main loop; an ad that is not ready is simply not shown.
#include <functional>

#include "ads/AdPlacement.h"

namespace kurokumo {

enum class BannerPosition { Top = 0, Bottom = 1 };
enum class BannerSize { Smart, Standard };  // smart: the screen's width; standard: a fixed strip

class AdProvider {
public:
    using WatchedCallback = std::function<void(bool completed)>;

    virtual ~AdProvider() = default;

    // Once per run, before any other call.
    virtual void Initialize() = 0;
    // Stays on screen across scene loads.
    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
    // Full screen if one is ready; the game never waits for it.
    virtual void ShowInterstitial(AdPlacement placement) = 0;
    // If one is ready; the outcome comes back through `watched`, maybe frames later.
    virtual void ShowRewardedVideo(AdPlacement placement, WatchedCallback watched) = 0;
};

}  // namespace kurokumo
