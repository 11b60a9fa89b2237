#pragma once
// Holds the ad provider of this run, so the bridge in a scene can reach it. Without one every
// ad request is a no-op.
#include <memory>

#include "ads/AdProvider.h"
#include "engine/core/EngineService.h"

namespace engine {
class Engine;
}

namespace kurokumo {

class AdNetwork : public engine::EngineService {
public:
    explicit AdNetwork(engine::Engine&) {}

    void Use(std::unique_ptr<AdProvider> provider) { provider_ = std::move(provider); }
    AdProvider* provider() const { return provider_.get(); }

private:
    std::unique_ptr<AdProvider> provider_;
};

}  // namespace kurokumo
