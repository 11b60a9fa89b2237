/*
 * Draws a RenderFrame with OpenGL. The frame's draws are first grouped into batches whose instance
 * data shares one buffer, uploaded before the first draw. Then come the stale parts of the shadow
 * map, opaque surfaces, sky, blended surfaces, particles, screen effects and the overlay. With
 * effects on, the scene goes to an off-screen target that the effects carry to the window;
 * otherwise it is drawn to the window directly. GL state set by one step often holds for the next,
 * so their order matters.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawBatcher.h"
#include "engine/render/GlInstances.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlPostEffects.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTarget.h"
#include "engine/render/GlTexture.h"
#include "engine/render/ShadowCasters.h"
#include "engine/render/ShadowTiles.h"

namespace engine {

namespace {
constexpr long kKeepUnusedFrames = 120;  // GPU copies outlive their last use by this many frames
// Epoxy gives versions as 10 × major + minor, so 3.3 is 33.
constexpr int kRequiredGlVersion = 33;
// Unit 0 is for the surface's own texture, so the shadow map can stay bound while materials
// change.
constexpr int kShadowMapUnit = 1;
// Depth bias for open surfaces in the shadow map, growing with the surface's slope to the sun.
constexpr float kShadowSlopeBias = 2.0f;     // × the depth slope of the triangle
constexpr float kShadowConstantBias = 4.0f;  // × the smallest depth step
// The least spread of depths a shadow's edge is judged by, for the map's rounding.
constexpr float kShadowMinDeviation = 0.01f;  // m
constexpr std::uint32_t kIdentityInstance = 0;  // white, unmoved: particles and the overlay

int ShadingCode(Shading shading) { return static_cast<int>(shading); }

// One bit for each feature: shadows and a texture without fog give 4 + 0 + 1 = 5. Create fills the
// list of programs in this same order.
std::size_t SurfaceIndex(bool shadows, bool fog, bool texture) {
    return (shadows ? 4 : 0) + (fog ? 2 : 0) + (texture ? 1 : 0);
}

std::optional<GlProgram> BuildSurface(const std::string& name, const GlShaders::SurfaceVariant& variant, std::string& error) {
    return GlProgram::Build(name, GlShaders::SurfaceVertex(variant).c_str(), GlShaders::SurfaceFragment(variant).c_str(),
                            error);
}

// Which faces count as back depends on the clockwise winding that Render sets.
void ApplyCulling(FaceCulling culling) {
    if (culling == FaceCulling::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}
}  // namespace

// Holds what the renderer keeps between frames, with the passes as methods that share it.
// BuildBatches has to run before the methods that draw, as it fills the batch lists and the
// instance buffer their ranges point into.
struct GlRenderer::State {
    State(std::vector<GlProgram> surfaces, GlProgram particles, GlProgram sky, GlProgram depthOnly,
          std::unique_ptr<GlPostEffects> post, std::unique_ptr<GlShadowMap> shadowMap)
        : surfaces(std::move(surfaces)),
          particles(std::move(particles)),
          sky(std::move(sky)),
          depthOnly(std::move(depthOnly)),
          post(std::move(post)),
          shadowMap(std::move(shadowMap)) {}

    std::vector<GlProgram> surfaces;  // by SurfaceIndex
    GlProgram particles;
    GlProgram sky;
    GlProgram depthOnly;
    std::unique_ptr<GlPostEffects> post;
    std::unique_ptr<GlShadowMap> shadowMap;
    GlResourceCache<GlMesh> meshes;
    GlResourceCache<GlTexture> textures;
    GlTarget sceneTarget;
    // Its map() supplies the projection and origin both for drawing the shadow map and for
    // sampling it, so the two agree.
    ShadowCasters casters;
    // The parts of the map to draw again this frame, and the batches of each.
    struct PatchBatches {
        // A range in casterBatches, kept as indices because that vector can still grow, and move,
        // while later patches are added.
        std::size_t first;
        std::size_t count;
    };
    std::vector<TexelRect> shadowPatches;
    std::vector<PatchBatches> shadowPatchBatches;
    std::vector<TexelRect> shadowTiles;  // of the patch being drawn
    // Deleted by GlRenderer's destructor, not by this struct.
    GLuint emptyVertexArray = 0;
    GlInstances instances;
    GlQuadBatch quads;
    DrawBatcher batcher;
    // Rebuilt every frame in place.
    std::vector<InstanceData> instanceData;
    std::vector<DrawBatch> casterBatches;
    std::vector<DrawBatch> opaqueBatches;
    std::vector<DrawBatch> blendedBatches;
    long frameNumber = 0;
    int width = 0;
    int height = 0;

    GlProgram& Surface(bool shadows, bool fog, bool texture) { return surfaces[SurfaceIndex(shadows, fog, texture)]; }
    void DrawBatchOf(const DrawBatch& batch) {
        meshes.Use(batch.mesh->id(), frameNumber).Draw(*batch.mesh, instances, batch.firstInstance, batch.instanceCount);
    }
    void BuildBatches(const RenderFrame& frame, bool withShadows);
    void UseMaterial(GlProgram& program, const Material& material);
    void DrawBatches(bool shadows, bool fog, const std::vector<DrawBatch>& batches);
    void DrawParticles(const ParticleBatch& batch, const RenderFrame& frame);
    void DrawOverlay(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void Clear(const RenderFrame& frame);
    void SetSceneUniforms(GlProgram& program, const RenderFrame& frame, bool shadows);
    void DrawCasters(const PatchBatches& patch);
    void DrawShadowMap(const RenderFrame& frame);
};

// Needs a current context. The first failure returns null with `error` saying why, and the
// programs built before it are deleted by their owners.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    // An OpenGL ES context is refused whatever its version. The two digits are split for the
    // message, so 32 reads as 3.2.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < kRequiredGlVersion) {
        error = "OpenGL 3.3 core is needed, the context offers version " + std::to_string(epoxy_gl_version() / 10) +
                "." + std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    std::vector<GlProgram> surfaces;
    surfaces.reserve(8);
    // The nesting has to match SurfaceIndex, with shadows outermost and texture innermost;
    // otherwise Surface would return the wrong variant.
    for (bool shadows : {false, true}) {
        for (bool fog : {false, true}) {
            for (bool texture : {false, true}) {
                const std::string name = std::string("surface") + (shadows ? " with shadows" : "") + (fog ? " in fog" : "") +
                                         (texture ? " with a texture" : "");
                auto surface = BuildSurface(name, {.sunShadows = shadows, .fog = fog, .texture = texture, .shapes = false}, error);
                if (!surface) return nullptr;
                surfaces.push_back(std::move(*surface));
            }
        }
    }
    // The one particle program always has fog built in; for a frame without fog SetSceneUniforms
    // gives it a density of 0.
    auto particles = BuildSurface("particle", {.sunShadows = false, .fog = true, .texture = true, .shapes = true}, error);
    if (!particles) return nullptr;
    auto sky = GlProgram::Build("sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment, error);
    if (!sky) return nullptr;
    auto depthOnly = GlProgram::Build("shadow depth", GlShaders::kDepthVertex, GlShaders::kDepthOnlyFragment, error);
    if (!depthOnly) return nullptr;
    auto post = GlPostEffects::Create(error);
    if (!post) return nullptr;
    auto shadowMap = GlShadowMap::Create(error);
    if (!shadowMap) return nullptr;
    auto state = std::make_unique<State>(std::move(surfaces), std::move(*particles), std::move(*sky),
                                         std::move(*depthOnly), std::move(post), std::move(shadowMap));
    glGenVertexArrays(1, &state->emptyVertexArray);
    state->particles.Use();
    state->particles.Set("surfaceTexture", 0);
    // Texture units are set once, as each program remembers its own. A shadow sampler left at its
    // default of 0 would read the surface's texture instead of the map.
    for (bool shadows : {false, true}) {
        for (bool fog : {false, true}) {
            GlProgram& program = state->Surface(shadows, fog, true);
            program.Use();
            program.Set("surfaceTexture", 0);
            if (shadows) program.Set("shadowMap", kShadowMapUnit);
            state->Surface(shadows, fog, false).Use();
            if (shadows) state->Surface(shadows, fog, false).Set("shadowMap", kShadowMapUnit);
        }
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlRenderer::~GlRenderer() {
    // The context must still be current here, and also while state_ is destroyed after this body.
    if (state_->emptyVertexArray) glDeleteVertexArrays(1, &state_->emptyVertexArray);
}

void GlRenderer::State::Clear(const RenderFrame& frame) {
    // Without a camera the frame is cleared to black, whatever its clear flags say, and only the
    // overlay is drawn on it.
    const Color background = frame.hasCamera ? frame.background : kBlack;
    glClearColor(background.r, background.g, background.b, 1.0f);
    switch (frame.hasCamera ? frame.clearFlags : CameraClearFlags::SolidColor) {
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;  // the sky comes after the solids
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

// Runs after the opaque surfaces, with depth tested but not written, so solids in front stay
// visible.
void GlRenderer::State::DrawSky(const RenderFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    // A fragment exactly at the far depth still passes against the cleared value of 1, which
    // GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky.Use();
    sky.Set("inverseViewProjection", glm::inverse(frame.projection * frame.view));
    sky.Set("cameraPosition", frame.cameraPosition);
    sky.Set("top", Vec3(frame.settings.skyTop));
    sky.Set("horizon", Vec3(frame.settings.skyHorizon));
    sky.Set("bottom", Vec3(frame.settings.skyBottom));
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::State::BuildBatches(const RenderFrame& frame, bool withShadows) {
    instanceData.clear();
    // This has to be the first entry: particles and the overlay draw with kIdentityInstance, which
    // is 0.
    instanceData.push_back({Mat4(1.0f), glm::mat3(1.0f), kWhite});
    casterBatches.clear();
    shadowPatches.clear();
    shadowPatchBatches.clear();
    opaqueBatches.clear();
    blendedBatches.clear();
    if (withShadows) {
        // Patches are asked for only with shadows on, as this dereferences the sun and its
        // projection.
        for (const ShadowPatch& patch :
             casters.Update(frame.opaque, *frame.sun->shadowViewProjection, frame.settings.shadowMapSize)) {
            // Both Build calls append, so one range covers still and moving casters: starting at
            // 10 and adding 3 and then 2 batches gives first 10, count 5.
            const std::size_t first = casterBatches.size();
            batcher.Build(patch.still, BatchGrouping::Depth, casterBatches, instanceData);
            batcher.Build(patch.moving, BatchGrouping::Depth, casterBatches, instanceData);
            shadowPatches.push_back(patch.area);
            shadowPatchBatches.push_back({first, casterBatches.size() - first});
        }
    }
    batcher.Build(frame.opaque, BatchGrouping::Surfaces, opaqueBatches, instanceData);
    batcher.Build(frame.transparent, BatchGrouping::Blended, blendedBatches, instanceData);
    // One upload after the last Build, since the batches of all lists index into this same array.
    instances.Upload(instanceData);
}

// Leaves `program` in use. With `shadows` set, the frame must have a sun, and BuildBatches must
// already have updated `casters` for this frame.
void GlRenderer::State::SetSceneUniforms(GlProgram& program, const RenderFrame& frame, bool shadows) {
    program.Use();
    program.Set("viewProjection", frame.projection * frame.view);
    program.Set("cameraPosition", frame.cameraPosition);
    program.Set("ambient", Vec3(frame.settings.ambientLight));
    program.Set("hasSun", frame.sun ? 1 : 0);
    if (frame.sun) {
        // The direction must not be zero, as normalizing divides by its length.
        program.Set("sunDirection", glm::normalize(frame.sun->direction));
        program.Set("sunColor", Vec3(frame.sun->color));
    }
    if (shadows) {
        const Mat4& sun = casters.map().viewProjection;
        // A block's middle is its texel's upper corner, and the box starts at the map's origin.
        const float half = 0.5f * static_cast<float>(frame.settings.shadowMapSize);
        // With a map of 2048 and an origin of 0, clip x from −1 to 1 lands on texels −1 to 2047,
        // and depth from −1 to 1 on 0 to 1. The matrices apply right to left: sun projection,
        // scale, then shift.
        const Vec3 start(Vec2(casters.map().origin) + half - 1.0f, 0.5f);
        program.Set("shadowTexelProjection",
                    glm::scale(glm::translate(Mat4(1.0f), start), Vec3(half, half, 0.5f)) * sun);
        program.Set("shadowTexelSize", frame.sun->shadowTexelSize);
        // From nothing at 90 % of the shadow distance to all at it, by the depth of view.
        program.Set("shadowFade", Vec2(1.0f / (0.1f * frame.settings.shadowDistance), -9.0f));
        // The box's depth, from its orthographic projection, in the map's 0..1.
        const float depthRange = 2.0f / std::abs(sun[2][2]);
        program.Set("shadowMinVariance", glm::pow(kShadowMinDeviation / depthRange, 2.0f));
        // The inverse transpose keeps normals perpendicular to their surfaces even where the
        // projection scales its axes differently.
        program.Set("shadowNormalMatrix", glm::transpose(glm::inverse(glm::mat3(sun))));
        const float texel = 1.0f / static_cast<float>(frame.settings.shadowMapSize);
        // A variance grows with the square of its unit, so going from texels to fractions of the
        // map multiplies by the texel size twice.
        program.Set("shadowFilterVariance", GlShaders::kShadowFilterVariance * texel * texel);
        shadowMap->BindFiltered(kShadowMapUnit);
    }
    program.Set("fogDensity", frame.settings.fog ? frame.settings.fogDensity : 0.0f);
    program.Set("fogColor", Vec3(frame.settings.fogColor));
}

// Expects depthOnly in use with its projection set. The depth bias goes only to batches drawn from
// both sides; it is switched for each batch because a patch can mix both kinds.
void GlRenderer::State::DrawCasters(const PatchBatches& patch) {
    for (std::size_t i = patch.first; i < patch.first + patch.count; ++i) {
        const DrawBatch& batch = casterBatches[i];
        ApplyCulling(batch.culling);
        if (batch.culling == FaceCulling::None) {
            glEnable(GL_POLYGON_OFFSET_FILL);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        DrawBatchOf(batch);
    }
}

void GlRenderer::State::DrawShadowMap(const RenderFrame& frame) {
    if (shadowPatches.empty()) return;  // the map kept from earlier frames still holds
    const int size = frame.settings.shadowMapSize;
    const ShadowMapFrame& map = casters.map();
    shadowMap->BeginDrawing(size, map.origin);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    for (std::size_t i = 0; i < shadowPatches.size(); ++i) {
        ShadowTiles(shadowPatches[i], size, kShadowTile, shadowTiles);
        for (const TexelRect& tile : shadowTiles) {
            // `place` is applied after the map's projection, moving this tile's part of the map
            // into the area being drawn. Each tile draws all of its patch's casters.
            const Mat4 place = shadowMap->BeginTile(tile);
            // Set again for each tile, so the casters don't depend on the state BeginTile leaves.
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_BLEND);
            depthOnly.Use();
            depthOnly.Set("viewProjection", place * map.viewProjection);
            DrawCasters(shadowPatchBatches[i]);
        }
    }
    // Left on, the bias would also shift the depths of the scene drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap->EndDrawing();
}

// The program must already be in use, since these calls don't select it.
void GlRenderer::State::UseMaterial(GlProgram& program, const Material& material) {
    program.Set("shading", ShadingCode(material.shading));
    program.Set("hasTexture", material.texture ? 1 : 0);
    if (material.texture) textures.Use(material.texture->id(), frameNumber).Bind(*material.texture, 0);
}

// Sets only what differs between materials, so the scene uniforms must already be in both the
// textured and the untextured variant. Batches keep the list's order, on which the look of blended
// surfaces depends.
void GlRenderer::State::DrawBatches(bool shadows, bool fog, const std::vector<DrawBatch>& batches) {
    const GlProgram* current = nullptr;
    for (const DrawBatch& batch : batches) {
        GlProgram& program = Surface(shadows, fog, batch.material->texture != nullptr);
        // Programs are compared by address, so a run of batches with the same variant selects it
        // once.
        if (&program != current) program.Use();
        current = &program;
        UseMaterial(program, *batch.material);
        ApplyCulling(batch.culling);
        DrawBatchOf(batch);
    }
}

// Relies on the particle program being in use, as SetSceneUniforms leaves it. Each batch is one
// upload and one draw.
void GlRenderer::State::DrawParticles(const ParticleBatch& batch, const RenderFrame& frame) {
    const Vec3 right = batch.horizontal ? kRight : frame.cameraRight;
    const Vec3 up = batch.horizontal ? kForward : frame.cameraUp;
    quads.Clear();
    for (const Billboard& b : batch.billboards) {
        // Half the size along each axis: a billboard of size 2 reaches 1 to either side of its
        // position.
        const Vec3 r = right * (b.size * 0.5f), u = up * (b.size * 0.5f);
        quads.Add({b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u}, b.color,
                  {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    }
    Material look;
    look.shading = batch.shape;
    UseMaterial(particles, look);
    // With culling off, a horizontal quad can be seen from below as well.
    ApplyCulling(FaceCulling::None);
    quads.Draw(instances, kIdentityInstance);
}

void GlRenderer::State::DrawOverlay(const RenderFrame& frame) {
    if (frame.overlay.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Quads without a texture use the textured variant too, and hasTexture tells them apart, so a
    // mixed overlay needs no change of program.
    GlProgram& surface = Surface(false, false, true);
    surface.Use();
    // Bottom and top are passed swapped, which puts pixel (0, 0) at the upper left with y running
    // down. This replaces the scene's projection in the program; SetSceneUniforms writes that anew
    // in each frame that uses it.
    surface.Set("viewProjection", glm::ortho(0.0f, static_cast<float>(frame.width), static_cast<float>(frame.height), 0.0f));
    surface.Set("shading", ShadingCode(Shading::Unlit));
    // One draw per run of quads that share a texture.
    for (std::size_t start = 0; start < frame.overlay.size();) {
        const Image* texture = frame.overlay[start].texture;
        quads.Clear();
        std::size_t end = start;
        for (; end < frame.overlay.size() && frame.overlay[end].texture == texture; ++end) {
            const OverlayQuad& q = frame.overlay[end];
            // Overlay uvs run down the image; surface uvs run up.
            quads.Add({Vec3(q.min.x, q.min.y, 0), Vec3(q.max.x, q.min.y, 0), Vec3(q.max.x, q.max.y, 0), Vec3(q.min.x, q.max.y, 0)},
                      q.color,
                      {Vec2(q.uvMin.x, 1 - q.uvMin.y), Vec2(q.uvMax.x, 1 - q.uvMin.y), Vec2(q.uvMax.x, 1 - q.uvMax.y),
                       Vec2(q.uvMin.x, 1 - q.uvMax.y)});
        }
        surface.Set("hasTexture", texture ? 1 : 0);
        if (texture) textures.Use(texture->id(), frameNumber).Bind(*texture, 0);
        quads.Draw(instances, kIdentityInstance);
        start = end;
    }
}

void GlRenderer::Render(const RenderFrame& frame) {
    State& s = *state_;
    ++s.frameNumber;
    s.width = frame.width;
    s.height = frame.height;
    const bool effects = frame.hasCamera && frame.effects.any();
    // The later steps dereference the sun and its projection without checks, relying on this test.
    const bool shadows = frame.hasCamera && frame.sun && frame.sun->shadowViewProjection;
    // Engine front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    s.BuildBatches(frame, shadows);
    if (shadows) s.DrawShadowMap(frame);
    // The target and viewport are set after the shadow map, so nothing bound for that carries over
    // into the scene.
    if (effects) {
        s.sceneTarget.Bind(frame.width, frame.height, true);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
        s.post->Bypass();
    }
    // Comes before Clear because glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    s.Clear(frame);
    if (frame.hasCamera) {
        const bool fog = frame.settings.fog && frame.settings.fogDensity > 0.0f;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Both variants are prepared, since a list can mix textured and untextured materials.
        for (bool texture : {false, true}) s.SetSceneUniforms(s.Surface(shadows, fog, texture), frame, shadows);
        s.DrawBatches(shadows, fog, s.opaqueBatches);
        // After the solids, so that hidden sky is not shaded, and before the blended surfaces,
        // which need it behind them.
        if (frame.clearFlags == CameraClearFlags::Skybox) s.DrawSky(frame);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by solids, but write no depth, so one can't block
        // another drawn after it.
        glDepthMask(GL_FALSE);
        s.DrawBatches(shadows, fog, s.blendedBatches);
        // Shadows are off whatever the frame has, as the particle program is built without them.
        if (!frame.particles.empty()) s.SetSceneUniforms(s.particles, frame, false);
        for (const ParticleBatch& batch : frame.particles) s.DrawParticles(batch, frame);
        // The next frame's shadow map is drawn before Render turns depth writes on, so they are
        // restored here.
        glDepthMask(GL_TRUE);
    }
    if (effects) s.post->Apply(frame.effects, s.sceneTarget, frame.width, frame.height);
    // The overlay needs this even without a camera, when the call above is skipped. Drawn after
    // the effects, it is neither blurred nor made to glow.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    s.DrawOverlay(frame);
    // At frame 500 the limit passed is 380. Frames count from 1, so up to frame 120 the limit is 0
    // or less and lies before any use.
    s.meshes.DropUnusedSince(s.frameNumber - kKeepUnusedFrames);
    s.textures.DropUnusedSince(s.frameNumber - kKeepUnusedFrames);
}

// Reads the back buffer at the size of the last Render, so it has to be called before the buffers
// are swapped, after which their content is undefined.
std::optional<Image> GlRenderer::ReadPixels(std::string& error) {
    const State& s = *state_;
    if (s.width <= 0 || s.height <= 0) {
        error = "nothing has been rendered yet";
        return std::nullopt;
    }
    const auto rowBytes = static_cast<std::size_t>(s.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(s.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows follow one another without padding, as the buffer's size assumes. At an alignment of 8,
    // a row 3 pixels wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // OpenGL's first row is the lowest, so an image 3 rows high takes its rows from 2, 1 and 0.
    for (int row = 0; row < s.height; ++row) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(s.height - 1 - row)),
                    rowBytes, topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    // The window's alpha means nothing; a screenshot is opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return Image(s.width, s.height, std::move(topDown));
}

}  // namespace engine
