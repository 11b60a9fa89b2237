#pragma once
// The desktop build's ad provider: the game's own placeholder ads, shown as real screens from
// the templates "AdBanner", "AdInterstitial" and "AdRewardedVideo". The screens survive scene
// loads, as a network's would. One full-screen ad at a time: while one shows, no other is ready.
#include <string>

#include "ads/AdProvider.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Template;
}  // namespace engine

namespace kurokumo {

class LocalAdProvider : public AdProvider {
public:
    explicit LocalAdProvider(engine::Engine& engine) : engine_(engine) {}

    void Initialize() override;
    void ShowBanner(BannerPosition position, BannerSize size) override;
    void ShowInterstitial(AdPlacement placement) override;
    void ShowRewardedVideo(AdPlacement placement, WatchedCallback watched) override;

    // The screens on show, or null.
    engine::GameObject* banner() const { return banner_.get(); }
    engine::GameObject* fullScreenAd() const { return fullScreen_.get(); }

private:
    // Null, with the reason in the log, when the ad cannot show now.
    engine::GameObject* OpenFullScreen(const engine::Template* screen, const std::string& what);
    engine::GameObject& Open(const engine::Template& screen);

    engine::Engine& engine_;
    const engine::Template* bannerScreen_ = nullptr;
    const engine::Template* interstitialScreen_ = nullptr;
    const engine::Template* videoScreen_ = nullptr;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::GameObject> fullScreen_;
};

}  // namespace kurokumo
