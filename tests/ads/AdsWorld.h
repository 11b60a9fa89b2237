#pragma once
// A headless engine with the ads and widget components registered, a 1920x1080 screen, and
// scenes written as JSON text. A test may plug in a provider that only records what it is asked;
// without one the run gets the local placeholder provider. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdProvider.h"
#include "ads/AdsBridge.h"
#include "ads/AdsRegistration.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRegistration.h"

namespace kurokumo::test {

class RecordingProvider : public AdProvider {
public:
    std::vector<std::string> calls;
    WatchedCallback watched;  // the last rewarded video's

    void Initialize() override { calls.push_back("initialize"); }
    void ShowBanner(BannerPosition position, BannerSize size) override {
        calls.push_back(std::string("banner ") + (position == BannerPosition::Top ? "top" : "bottom") +
                        (size == BannerSize::Smart ? " smart" : " standard"));
    }
    void ShowInterstitial(AdPlacement placement) override {
        calls.push_back("interstitial " + std::string(NameOf(placement)));
    }
    void ShowRewardedVideo(AdPlacement placement, WatchedCallback callback) override {
        calls.push_back("video " + std::string(NameOf(placement)));
        watched = std::move(callback);
    }
};

// What a player holds, set from a test; it shows from the next frame on.
class PlayerInput : public engine::InputSource {
public:
    void Hold(const engine::Control& control) { live_.Press(control); }
    void Release(const engine::Control& control) { live_.Release(control); }
    void SetAxis(std::string_view name, float value) { live_.SetAxis(name, value); }
    engine::InputFrame TakeFrame(float) override { return live_.TakeFrame(); }

private:
    engine::InputFrame live_;
};

class AdsWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;  // s

    explicit AdsWorld(bool recording = true) {
        engine::Resources& resources = engine.Service<engine::Resources>();
        resources.SetContentRoot(KUROKUMO_SOURCE_DIR "/content");
        if (recording) {
            auto owned = std::make_unique<RecordingProvider>();
            provider = owned.get();
            engine.Service<AdNetwork>().Use(std::move(owned));
        }
        engine::RegisterUiComponents(resources.registry(), engine);
        RegisterAdsComponents(resources.registry(), engine);
        engine.Service<engine::RenderSystem>().SetViewportSize(1920, 1080);
    }

    // A scene of the scene list, built from `objects` (the JSON members of the "objects" list).
    void AddScene(const std::string& name, const std::string& objects) {
        engine.scenes().Register(name, [this, name, objects](engine::Scene& scene) {
            return engine::LoadSceneText(scene, engine.Service<engine::Resources>(), name + ".json",
                                         R"({ "objects": [)" + objects + "] }");
        });
    }
    void Load(const std::string& name) {
        const auto error = engine.scenes().LoadNow(name);
        ASSERT_FALSE(error) << *error;
    }
    void Frames(int count, double frame = kFrame) {
        for (int i = 0; i < count; ++i) engine.Frame(frame);
    }
    std::vector<AdsBridge*> Bridges() { return engine.scene().FindObjectsOfType<AdsBridge>(); }

    engine::Engine engine;
    RecordingProvider* provider = nullptr;
    PlayerInput& input = engine.Service<engine::Input>().AddSource<PlayerInput>();
};

inline const std::string kBridgeObject = R"({ "name": "AdsBridge", "components": [{ "type": "AdsBridge", "Position": "Top" }] })";

}  // namespace kurokumo::test
