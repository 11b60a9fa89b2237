#pragma once
// Everything a renderer needs to draw one frame, gathered from the scene by RenderSystem.
// Pointers stay valid until Renderer::Render returns.
#include <optional>
#include <vector>

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 model;
    float distance;  // from the camera, world units
    bool castsShadow;
    // Whether the main camera may see it; a caster out of view still shadows what is in view.
    bool inView = true;
};

struct ParticleBatch {
    Shading shape = Shading::SoftDisc;
    bool horizontal = false;
    std::vector<Billboard> billboards;
};

struct SunLight {
    Vec3 direction;  // the way the light travels, unit length
    Color color;     // colour × intensity
    // World to the sun's shadow map in clip space; none when the sun casts no shadows.
    std::optional<Mat4> shadowViewProjection;
    float shadowTexelSize = 0.0f;  // m, the side of one shadow map texel
};

struct ScreenEffects {
    struct BlurPass {
        int iterations;
        float spread;
    };
    struct GlowPass {
        float intensity;
        Color tint;
    };
    std::optional<float> motionBlur;  // amount kept from earlier frames, 0..0.92
    std::optional<BlurPass> blur;
    std::optional<GlowPass> glow;

    bool any() const { return motionBlur || blur || glow; }
};

// Screen pixels with y down; drawn last, over the effects.
struct OverlayQuad {
    Vec2 min, max;
    Vec2 uvMin{0.0f}, uvMax{1.0f};
    Color color = kWhite;
    const Image* texture = nullptr;
};

struct RenderFrame {
    int width = 0;   // pixels
    int height = 0;  // pixels
    bool hasCamera = false;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background = kBlack;
    RenderSettings settings;
    std::optional<SunLight> sun;
    std::vector<DrawItem> opaque;       // nearest first; out of view only if it casts
    std::vector<DrawItem> transparent;  // farthest first, all in view
    std::vector<ParticleBatch> particles;
    ScreenEffects effects;
    std::vector<OverlayQuad> overlay;
};

}  // namespace engine
