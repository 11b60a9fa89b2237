#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlMesh.h"
#include "engine/render/GlPostEffects.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTarget.h"
#include "engine/render/GlTexture.h"

namespace engine {

namespace {
constexpr long kKeepUnusedFrames = 120;  // GPU copies outlive their last use by this many frames
constexpr int kRequiredGlVersion = 33;
constexpr int kShadowMapUnit = 1;
// Depth bias while drawing the shadow map, growing with the surface's slope to the sun.
constexpr float kShadowSlopeBias = 2.0f;  // × the depth slope of the triangle
constexpr float kShadowConstantBias = 4.0f;  // × the smallest depth step

int ShadingCode(Shading shading) { return static_cast<int>(shading); }

void CullBackFaces(bool cull) {
    if (cull) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

// Quads gathered into one mesh: particles and the screen overlay.
class QuadBatch {
public:
    // Corners counter-clockwise from the one at uv (0, 0) when uv runs up.
    void Add(const std::array<Vec3, 4>& corners, const Color& color, const std::array<Vec2, 4>& uv) {
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
        colors_.insert(colors_.end(), 4, color);
        uvs_.insert(uvs_.end(), uv.begin(), uv.end());
        triangles_.insert(triangles_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    void MoveInto(Mesh& mesh) {
        mesh.Clear();
        mesh.SetVertices(std::move(vertices_));
        mesh.SetColors(std::move(colors_));
        mesh.SetUvs(std::move(uvs_));
        mesh.SetTriangles(std::move(triangles_));
    }

private:
    std::vector<Vec3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
};
}  // namespace

struct GlRenderer::State {
    GlProgram surface;
    GlProgram sky;
    GlProgram depthOnly;
    std::unique_ptr<GlPostEffects> post;
    GlResourceCache<GlMesh> meshes;
    GlResourceCache<GlTexture> textures;
    GlTarget sceneTarget;
    GlShadowMap shadowMap;
    GLuint emptyVertexArray = 0;
    Mesh scratch;  // particles and overlay, rebuilt per batch
    long frameNumber = 0;
    int width = 0;
    int height = 0;

    void DrawMesh(const Mesh& mesh) { meshes.Use(mesh.id(), frameNumber).Draw(mesh); }
    void UseMaterial(const Material& material);
    void DrawItems(const std::vector<DrawItem>& items);
    void DrawParticles(const ParticleBatch& batch, const RenderFrame& frame);
    void DrawOverlay(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void Clear(const RenderFrame& frame);
    void SetSceneUniforms(const RenderFrame& frame);
    void DrawShadowMap(const RenderFrame& frame);
};

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < kRequiredGlVersion) {
        error = "OpenGL 3.3 core is needed, the context offers version " + std::to_string(epoxy_gl_version() / 10) +
                "." + std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    auto surface = GlProgram::Build("surface", GlShaders::kSurfaceVertex, GlShaders::kSurfaceFragment, error);
    if (!surface) return nullptr;
    auto sky = GlProgram::Build("sky", GlShaders::kFullScreenVertex, GlShaders::kSkyFragment, error);
    if (!sky) return nullptr;
    auto depthOnly = GlProgram::Build("shadow depth", GlShaders::kSurfaceVertex, GlShaders::kDepthOnlyFragment, error);
    if (!depthOnly) return nullptr;
    auto post = GlPostEffects::Create(error);
    if (!post) return nullptr;
    auto state = std::unique_ptr<State>(
        new State{std::move(*surface), std::move(*sky), std::move(*depthOnly), std::move(post), {}, {}, {}, {}, 0, {}, 0, 0, 0});
    glGenVertexArrays(1, &state->emptyVertexArray);
    state->surface.Use();
    state->surface.Set("surfaceTexture", 0);
    state->surface.Set("shadowMap", kShadowMapUnit);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlRenderer::~GlRenderer() {
    if (state_->emptyVertexArray) glDeleteVertexArrays(1, &state_->emptyVertexArray);
}

void GlRenderer::State::Clear(const RenderFrame& frame) {
    const Color background = frame.hasCamera ? frame.background : kBlack;
    glClearColor(background.r, background.g, background.b, 1.0f);
    switch (frame.hasCamera ? frame.clearFlags : CameraClearFlags::SolidColor) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(frame);
            break;
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void GlRenderer::State::DrawSky(const RenderFrame& frame) {
    glDisable(GL_DEPTH_TEST);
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

void GlRenderer::State::SetSceneUniforms(const RenderFrame& frame) {
    surface.Use();
    surface.Set("viewProjection", frame.projection * frame.view);
    surface.Set("cameraPosition", frame.cameraPosition);
    surface.Set("ambient", Vec3(frame.settings.ambientLight));
    surface.Set("hasSun", frame.sun ? 1 : 0);
    if (frame.sun) {
        surface.Set("sunDirection", glm::normalize(frame.sun->direction));
        surface.Set("sunColor", Vec3(frame.sun->color));
    }
    const std::optional<Mat4> shadow = frame.sun ? frame.sun->shadowViewProjection : std::nullopt;
    surface.Set("hasShadow", shadow ? 1 : 0);
    if (shadow) {
        const auto mapSize = static_cast<float>(frame.settings.shadowMapSize);
        surface.Set("shadowViewProjection", *shadow);
        surface.Set("shadowTexel", 1.0f / mapSize);
        // One texel in world units; the box is 2 / its x scale wide.
        surface.Set("shadowNormalOffset", 2.0f / ((*shadow)[0][0] * mapSize));
        surface.Set("shadowDistance", frame.settings.shadowDistance);
        shadowMap.BindDepth(kShadowMapUnit);
    }
    surface.Set("fogDensity", frame.settings.fog ? frame.settings.fogDensity : 0.0f);
    surface.Set("fogColor", Vec3(frame.settings.fogColor));
}

void GlRenderer::State::DrawShadowMap(const RenderFrame& frame) {
    shadowMap.BeginDrawing(frame.settings.shadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    depthOnly.Use();
    depthOnly.Set("viewProjection", *frame.sun->shadowViewProjection);
    for (const DrawItem& item : frame.opaque) {
        if (!item.castsShadow) continue;
        CullBackFaces(!item.material->doubleSided);
        depthOnly.Set("model", item.model);
        DrawMesh(*item.mesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::State::UseMaterial(const Material& material) {
    surface.Set("baseColor", material.color);
    surface.Set("shading", ShadingCode(material.shading));
    surface.Set("hasTexture", material.texture ? 1 : 0);
    if (material.texture) textures.Use(material.texture->id(), frameNumber).Bind(*material.texture, 0);
    CullBackFaces(!material.doubleSided);
}

void GlRenderer::State::DrawItems(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        UseMaterial(*item.material);
        surface.Set("model", item.model);
        surface.Set("normalMatrix", glm::transpose(glm::inverse(item.model)));
        DrawMesh(*item.mesh);
    }
}

void GlRenderer::State::DrawParticles(const ParticleBatch& batch, const RenderFrame& frame) {
    const Vec3 right = batch.horizontal ? kRight : frame.cameraRight;
    const Vec3 up = batch.horizontal ? kForward : frame.cameraUp;
    QuadBatch quads;
    for (const Billboard& b : batch.billboards) {
        const Vec3 r = right * (b.size * 0.5f), u = up * (b.size * 0.5f);
        quads.Add({b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u}, b.color,
                  {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    }
    quads.MoveInto(scratch);
    Material look;
    look.shading = batch.shape;
    look.doubleSided = true;
    UseMaterial(look);
    surface.Set("model", Mat4(1.0f));
    surface.Set("normalMatrix", Mat4(1.0f));
    DrawMesh(scratch);
}

void GlRenderer::State::DrawOverlay(const RenderFrame& frame) {
    if (frame.overlay.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    surface.Use();
    surface.Set("viewProjection", glm::ortho(0.0f, static_cast<float>(frame.width), static_cast<float>(frame.height), 0.0f));
    surface.Set("model", Mat4(1.0f));
    surface.Set("fogDensity", 0.0f);
    surface.Set("shading", ShadingCode(Shading::Unlit));
    surface.Set("baseColor", kWhite);
    // One draw per run of quads that share a texture.
    for (std::size_t start = 0; start < frame.overlay.size();) {
        const Image* texture = frame.overlay[start].texture;
        QuadBatch quads;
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
        quads.MoveInto(scratch);
        DrawMesh(scratch);
        start = end;
    }
}

void GlRenderer::Render(const RenderFrame& frame) {
    State& s = *state_;
    ++s.frameNumber;
    s.width = frame.width;
    s.height = frame.height;
    const bool effects = frame.hasCamera && frame.effects.any();
    // Engine front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    if (frame.hasCamera && frame.sun && frame.sun->shadowViewProjection) s.DrawShadowMap(frame);
    if (effects) {
        s.sceneTarget.Bind(frame.width, frame.height, true);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
        s.post->Bypass();
    }
    glDepthMask(GL_TRUE);
    s.Clear(frame);
    if (frame.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        s.SetSceneUniforms(frame);
        s.DrawItems(frame.opaque);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        s.DrawItems(frame.transparent);
        for (const ParticleBatch& batch : frame.particles) s.DrawParticles(batch, frame);
        glDepthMask(GL_TRUE);
    }
    if (effects) s.post->Apply(frame.effects, s.sceneTarget, frame.width, frame.height);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    s.DrawOverlay(frame);
    s.meshes.DropUnusedSince(s.frameNumber - kKeepUnusedFrames);
    s.textures.DropUnusedSince(s.frameNumber - kKeepUnusedFrames);
}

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
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < s.height; ++row) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(s.height - 1 - row)),
                    rowBytes, topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    // The window's alpha means nothing; a screenshot is opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return Image(s.width, s.height, std::move(topDown));
}

}  // namespace engine
