/*
 * Shows placeholder ads by instantiating screen templates that Initialize loads. The banner is
 * opened once and then only moved, while interstitials and videos share one slot, so a request
 * made while either shows is logged and dropped. Once open, a screen runs itself: the provider
 * passes it the placement, and for a video a callback that logs the outcome before passing it on.
 */
#include "ads/LocalAdProvider.h"

#include "ads/AdInterstitialScreen.h"
#include "ads/AdVideoScreen.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Panel.h"

namespace kurokumo {

using engine::Vec2;

namespace {
constexpr float kSmartBannerHeight = 80.0f;           // reference px
constexpr Vec2 kStandardBannerSize{728.0f, 90.0f};    // reference px

std::string Quoted(AdPlacement placement) { return "\"" + std::string(NameOf(placement)) + "\""; }

// Uses one edge value for anchor and pivot: for Bottom both are 1, so the strip's lower side sits
// on the screen's lower side with no offset.
void PlaceStrip(engine::Panel& strip, BannerPosition position, BannerSize size) {
    const float edge = position == BannerPosition::Top ? 0.0f : 1.0f;
    if (size == BannerSize::Smart) {
        strip.anchorMin = {0.0f, edge};
        strip.anchorMax = {1.0f, edge};
        // The anchors already span the screen's width, so the size adds none.
        strip.size = {0.0f, kSmartBannerHeight};
    } else {
        strip.anchorMin = strip.anchorMax = {0.5f, edge};
        strip.size = kStandardBannerSize;
    }
    strip.pivot = {0.5f, edge};
    strip.position = Vec2(0.0f);
}
}  // namespace

void LocalAdProvider::Initialize() {
    // One loaded template is enough to make a repeated call do nothing.
    if (bannerScreen_ || interstitialScreen_ || videoScreen_) return;
    engine::Resources& resources = engine_.Service<engine::Resources>();
    bannerScreen_ = resources.Load("AdBanner");
    interstitialScreen_ = resources.Load("AdInterstitial");
    videoScreen_ = resources.Load("AdRewardedVideo");
}

// Asked for once per run, so it writes no line: a run without other ads stays quiet.
void LocalAdProvider::ShowBanner(BannerPosition position, BannerSize size) {
    if (!banner_) {
        if (!bannerScreen_) {
            engine::Log::Warning("Ads: no banner: the provider has no banner screen");
            return;
        }
        banner_ = Open(*bannerScreen_);
    }
    // Runs on every call, so asking again with another position or size moves the banner already
    // on screen.
    engine::Panel* strip = banner_->GetComponentInChildren<engine::Panel>();
    if (strip) PlaceStrip(*strip, position, size);
}

void LocalAdProvider::ShowInterstitial(AdPlacement placement) {
    const std::string what = "interstitial for " + Quoted(placement);
    engine::GameObject* screen = OpenFullScreen(interstitialScreen_, what);
    if (!screen) return;
    if (auto* interstitial = screen->GetComponent<AdInterstitialScreen>()) interstitial->Show(placement);
}

// The callback runs only if a video starts; when no screen opens, the request ends without a
// report.
void LocalAdProvider::ShowRewardedVideo(AdPlacement placement, WatchedCallback watched) {
    const std::string what = "rewarded video for " + Quoted(placement);
    engine::GameObject* screen = OpenFullScreen(videoScreen_, what);
    if (!screen) return;
    auto* video = screen->GetComponent<AdVideoScreen>();
    if (!video) return;
    // Holds its own copy of the text, because the report can come frames after this method
    // returned.
    video->Play(placement, [what, watched = std::move(watched)](bool completed) {
        engine::Log::Info("Ads: " + what + (completed ? " watched to the end" : " closed early"));
        if (watched) watched(completed);
    });
}

engine::GameObject* LocalAdProvider::OpenFullScreen(const engine::Template* screen, const std::string& what) {
    if (!screen) {
        engine::Log::Warning("Ads: no " + what + ": the provider has no screen for it");
        return nullptr;
    }
    // Nothing here clears the slot: the Ref tests false once the screen's object is gone, which
    // frees it for the next ad.
    if (fullScreen_) {
        engine::Log::Info("Ads: no " + what + ": another ad is on screen");
        return nullptr;
    }
    engine::Log::Info("Ads: " + what);
    fullScreen_ = Open(*screen);
    return fullScreen_.get();
}

engine::GameObject& LocalAdProvider::Open(const engine::Template& screen) {
    engine::GameObject& root = engine_.scene().Instantiate(screen, engine::Vec3(0.0f), engine::kIdentity);
    engine_.scenes().DontDestroyOnLoad(root);
    return root;
}

}  // namespace kurokumo
