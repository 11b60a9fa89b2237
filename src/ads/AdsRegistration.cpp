/*
 * Ties the names used in content files to the ads component classes and fills the provider slot
 * that AdsBridge reads on each request.
 */
#include "ads/AdsRegistration.h"

#include <memory>

#include "ads/AdInterstitialScreen.h"
#include "ads/AdNetwork.h"
#include "ads/AdRun.h"
#include "ads/AdVideoScreen.h"
#include "ads/AdsBridge.h"
#include "ads/LocalAdProvider.h"
#include "ads/adScript.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace kurokumo {

void RegisterAdsComponents(engine::ComponentRegistry& registry, engine::Engine& engine) {
    registry.Register<AdsBridge>("AdsBridge");
    registry.Register<AdRun>("AdRun");
    registry.Register<adScript>("adScript");
    registry.Register<AdInterstitialScreen>("AdInterstitialScreen");
    registry.Register<AdVideoScreen>("AdVideoScreen");
    AdNetwork& network = engine.Service<AdNetwork>();
    // Use would destroy the provider already held, so a different one has to be plugged in before
    // this call.
    if (!network.provider()) network.Use(std::make_unique<LocalAdProvider>(engine));
}

}  // namespace kurokumo
