#pragma once
// Draws the scene from the main camera at the end of every frame, through whichever backend the
// platform installed (the headless one until then). Also the place for this frame's screen text
// and rectangles.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/render/Font.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;

class RenderSystem : public EngineService {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }
    void SetViewportSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    RenderSettings& settings() { return settings_; }

    // Screen pixels, y down from the top left; for this frame only.
    void DrawText(std::string_view text, Vec2 topLeft, float pixelHeight, Color color = kWhite);
    void DrawRect(Vec2 min, Vec2 max, Color color, std::shared_ptr<const Image> texture = nullptr);
    // Drawn after DrawText and DrawRect, in the order added; a pass lives as long as the engine.
    void AddOverlayPass(OverlayPass& pass) { overlayPasses_.push_back(&pass); }
    // The default font, loaded on first use; none if it cannot be read (said once in the log).
    const Font* font();

    // What the next EndFrame would draw; valid until the next call. Rebuilt in place, so a steady
    // scene allocates nothing.
    const RenderFrame& GatherFrame();
    void EndFrame() override;

private:
    void GatherScene(RenderFrame& frame, const Camera& camera);
    void GatherParticles(RenderFrame& frame);

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 1280;  // pixels
    int height_ = 720;  // pixels
    RenderSettings settings_;
    RenderFrame frame_;
    std::vector<OverlayQuad> overlay_;
    std::vector<std::shared_ptr<const Image>> overlayImages_;
    std::vector<OverlayPass*> overlayPasses_;  // kept alive for the frame
    std::optional<Font> font_;
    bool fontFailed_ = false;
    std::unordered_map<std::uint64_t, std::uint64_t> reportedMeshes_;  // mesh id → broken version
};

}  // namespace engine
