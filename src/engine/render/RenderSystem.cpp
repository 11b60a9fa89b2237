/*
 * Builds one RenderFrame per frame from the scene and the queued overlay, and hands it to the
 * installed renderer. EndFrame drives this: GatherFrame resets the reused frame, GatherScene and
 * GatherParticles fill it if there is a main camera, and the overlay follows with or without one.
 * DrawText and DrawRect only queue quads, so they must run before EndFrame, which empties the
 * queue once the renderer is done. The frame refers to meshes, materials and textures by raw
 * pointer, so their owners must outlive the render.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Blur.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ShadowFrustum.h"
#include "engine/render/ViewFrustum.h"

namespace engine {

namespace {
// Beyond this the accumulated picture would barely move any more.
constexpr float kMaxMotionBlur = 0.92f;

// A missing effect and a disabled one both come back as null, so callers need a single test.
template <class Effect>
const Effect* EnabledEffect(const GameObject& object) {
    const Effect* effect = object.GetComponent<Effect>();
    return effect && effect->enabled() ? effect : nullptr;
}

ScreenEffects GatherEffects(const GameObject& cameraObject) {
    ScreenEffects effects;
    if (const auto* blur = EnabledEffect<MotionBlur>(cameraObject)) {
        // An amount of 1.5 becomes 0.92 and one of -0.2 becomes 0.
        effects.motionBlur = std::clamp(blur->blurAmount, 0.0f, kMaxMotionBlur);
    }
    if (const auto* blur = EnabledEffect<Blur>(cameraObject)) {
        effects.blur = ScreenEffects::BlurPass{std::max(blur->iterations, 0), blur->blurSpread};
    }
    if (const auto* glow = EnabledEffect<Glow>(cameraObject)) {
        effects.glow = ScreenEffects::GlowPass{std::max(glow->glowIntensity, 0.0f), glow->glowTint};
    }
    return effects;
}
}  // namespace

// Starting with a NullRenderer lets EndFrame use renderer_ without a null check.
RenderSystem::RenderSystem(Engine& engine) : engine_(engine), renderer_(std::make_unique<NullRenderer>()) {}

RenderSystem::~RenderSystem() = default;

// The previous renderer is destroyed here; the new one must not be null, since EndFrame calls it
// unchecked.
void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void RenderSystem::SetViewportSize(int width, int height) {
    // At least one pixel each way keeps aspect() from dividing by zero: 0 by 0 is stored as 1 by
    // 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

const Font* RenderSystem::font() {
    // A failed load is remembered, so later calls return null without trying the file or logging
    // again.
    if (!font_ && !fontFailed_) {
        std::string error;
        font_ = Font::Load(kDefaultFontPath, error);
        if (!font_) {
            Log::Error(error);
            fontFailed_ = true;
        }
    }
    return font_ ? &*font_ : nullptr;
}

void RenderSystem::DrawText(std::string_view text, Vec2 topLeft, float pixelHeight, Color color) {
    const Font* drawing = font();
    if (!drawing) return;
    for (const GlyphQuad& glyph : drawing->Layout(text, topLeft, pixelHeight)) {
        overlay_.push_back({glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, color, drawing->atlas().get()});
    }
}

void RenderSystem::DrawRect(Vec2 min, Vec2 max, Color color, std::shared_ptr<const Image> texture) {
    // The raw pointer is taken before the move below empties `texture`; overlayImages_ then keeps
    // the image alive until EndFrame has rendered.
    overlay_.push_back({min, max, Vec2(0.0f), Vec2(1.0f), color, texture.get()});
    if (texture) overlayImages_.push_back(std::move(texture));
}

namespace {
// A round shape whose bounds stand less than this many pixels in radius is drawn coarsely
// faceted: its outline then strays from the fine one's by under a pixel.
constexpr float kCoarseBelowPixels = 8.0f;

// The radius of the mesh's bounds on screen, seen from `distance` away.
float ScreenRadius(const Mesh& mesh, const Mat4& model, float distance, const RenderFrame& frame) {
    // Half the box's diagonal after rotation and scale; mat3 drops the translation.
    const float radius = 0.5f * glm::length(glm::mat3(model) * mesh.extent());
    // With the eye inside the bounds the size is infinite, which keeps the fine mesh and avoids
    // dividing by a zero distance.
    if (distance <= radius) return std::numeric_limits<float>::infinity();
    // With radius 0.5, distance 50, a projection scale of 2 and height 720 this gives 0.01 * 2 *
    // 360 = 7.2 pixels, just under the coarse limit; at distance 40 it gives 9.
    return radius / distance * frame.projection[1][1] * 0.5f * static_cast<float>(frame.height);
}
}  // namespace

void RenderSystem::GatherScene(RenderFrame& frame, const Camera& camera) {
    const Transform& eye = camera.transform();
    frame.hasCamera = true;
    frame.view = camera.ViewMatrix();
    frame.projection = camera.ProjectionMatrix(aspect());
    frame.cameraPosition = eye.position();
    frame.cameraRight = eye.right();
    frame.cameraUp = eye.up();
    frame.clearFlags = camera.clearFlags;
    frame.background = camera.backgroundColor;
    frame.effects = GatherEffects(camera.gameObject());

    const Scene& scene = engine_.scene();
    if (const Light* light = scene.FindObjectOfType<Light>()) {
        frame.sun = SunLight{light->transform().forward(), light->color * light->intensity, std::nullopt};
        const RenderSettings& settings = frame.settings;
        // A shadow distance no farther than the near plane leaves no depth to cover; the sun then
        // still lights, with no shadow fitted.
        if (settings.shadows && settings.shadowDistance > camera.nearClipPlane && settings.shadowMapSize > 0) {
            const ShadowFrustum shadow{.distance = settings.shadowDistance, .mapSize = settings.shadowMapSize};
            frame.sun->shadowViewProjection = shadow.Fit(camera, aspect(), frame.sun->direction);
            frame.sun->shadowTexelSize = shadow.TexelSize(camera, aspect());
        }
    }
    const ViewFrustum view(frame.projection * frame.view);
    scene.ForEachObjectOfType<MeshRenderer>([&](const MeshRenderer* renderer) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || mesh->empty()) return;
        if (auto problem = mesh->Problem()) {
            // Each broken version of a mesh is reported once, not every frame.
            auto [reported, isNew] = reportedMeshes_.try_emplace(mesh->id(), mesh->version());
            // try_emplace leaves an existing entry alone, so `second` still holds the version last
            // reported.
            if (isNew || reported->second != mesh->version()) {
                reported->second = mesh->version();
                Log::Error("cannot draw the mesh of " + renderer->gameObject().name() + ": " + *problem);
            }
            return;
        }
        const Transform& t = renderer->transform();
        const Mat4 model = t.localToWorldMatrix();
        const bool transparent = renderer->material.transparent();
        const bool casts = renderer->castShadows && !transparent;
        const bool inView = !view.Excludes(*mesh, model);
        // A caster out of view stays in the list because its shadow may fall into view; inView
        // tells the two cases apart.
        if (!inView && !casts) return;
        const float distance = glm::distance(t.position(), frame.cameraPosition);
        const Mesh* coarse = CoarsePrimitiveMesh(*mesh);
        // Shadows use the swapped mesh too, and ShadowCasters compares mesh pointers, so a swap
        // counts there as a change of shape.
        if (coarse && ScreenRadius(*mesh, model, distance, frame) < kCoarseBelowPixels) mesh = coarse;
        // The material's address also serves ShadowCasters as the caster's identity, so it must
        // point at the renderer's own material, not a copy.
        const DrawItem item{mesh, &renderer->material, model, distance, casts, inView};
        (transparent ? frame.transparent : frame.opaque).push_back(item);
    });
    // Near solid surfaces first hide more; far see-through ones first blend right.
    std::sort(frame.opaque.begin(), frame.opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::sort(frame.transparent.begin(), frame.transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    GatherParticles(frame);
}

void RenderSystem::GatherParticles(RenderFrame& frame) {
    // Batches are reused with their billboard storage.
    std::size_t used = 0;
    engine_.scene().ForEachObjectOfType<ParticleEffect>([&](const ParticleEffect* effect) {
        if (effect->particles().empty()) return;
        if (used == frame.particles.size()) frame.particles.emplace_back();
        ParticleBatch& batch = frame.particles[used++];
        batch.shape = effect->emitter.shape;
        batch.horizontal = effect->emitter.horizontal;
        // Clearing keeps the vector's capacity for the billboards appended next.
        batch.billboards.clear();
        effect->AppendBillboards(batch.billboards);
    });
    // Drops batches left from a frame with more effects: with three before and two used now, the
    // third goes.
    frame.particles.resize(used);
}

const RenderFrame& RenderSystem::GatherFrame() {
    RenderFrame& frame = frame_;
    frame.width = width_;
    frame.height = height_;
    frame.settings = settings_;
    // frame_ outlives each call, so whatever GatherScene may leave unset is reset here. Particles
    // are left out because GatherParticles reuses their storage; the branch without a camera
    // clears them.
    frame.hasCamera = false;
    frame.sun.reset();
    frame.effects = {};
    frame.opaque.clear();
    frame.transparent.clear();
    if (const Camera* camera = Camera::Main(engine_.scene())) {
        GatherScene(frame, *camera);
    } else {
        frame.particles.clear();
    }
    // Copied, not moved, so calling GatherFrame before EndFrame doesn't use up the queued quads.
    frame.overlay.assign(overlay_.begin(), overlay_.end());
    for (OverlayPass* pass : overlayPasses_) pass->AppendOverlay(frame.overlay, width_, height_);
    return frame;
}

void RenderSystem::EndFrame() {
    // Rendering comes before the clearing, as the frame's quads point at images that
    // overlayImages_ may be the last to own.
    renderer_->Render(GatherFrame());
    overlay_.clear();
    overlayImages_.clear();
}

}  // namespace engine
