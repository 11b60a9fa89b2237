#pragma once
// A small scene built in code: ground, boxes, a red capsule standing in for the hero, a sword
// ribbon, drifting dust, a sun and a camera behind the hero.
#include "engine/render/Color.h"

namespace engine {
class Scene;
}

namespace render_preview {

inline constexpr engine::Color kHeroColor{0.85f, 0.12f, 0.08f, 1.0f};
inline constexpr engine::Vec3 kHeroCentre{0.0f, 1.0f, 0.0f};

struct PreviewOptions {
    bool screenEffects = false;  // motion blur, blur and glow on the camera
};

void BuildPreviewScene(engine::Scene& scene, const PreviewOptions& options = {});

}  // namespace render_preview
