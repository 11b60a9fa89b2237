// Renders the preview scene in a real window (under Xvfb) and looks at the saved picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "render_preview/PreviewScene.h"

namespace engine {
namespace {

// A default Shot, with an empty picture, means that rendering or loading failed.
struct Shot {
    Image picture;
    int heroX = 0, heroY = 0;  // pixel of the hero's centre
};

// Builds a fresh engine and scene, runs a few frames, then reads the screenshot back from disk. A
// failure is recorded here with EXPECT, since ASSERT cannot be used in a function that returns a
// value, so callers must test for an empty picture before reading pixels.
Shot Render(bool screenEffects, const char* file) {
    Engine engine;
    render_preview::BuildPreviewScene(engine.scene(), {.screenEffects = screenEffects});
    GameLoopOptions options;
    options.window.vsync = false;
    options.frames = 5;
    options.screenshotPath = (std::filesystem::temp_directory_path() / file).string();
    std::string error;
    auto loop = GameLoop::Open(engine, options, error);
    EXPECT_TRUE(loop) << error;
    if (!loop) return {};
    const auto failed = loop->Run();
    EXPECT_FALSE(failed.has_value()) << *failed;
    auto loaded = Image::Load(options.screenshotPath, error);
    EXPECT_TRUE(loaded) << error;
    if (!loaded) return {};
    RenderSystem& render = engine.Service<RenderSystem>();
    // Projected with the aspect the renderer reports after the run, so the point matches the saved
    // picture.
    const Vec3 at = Camera::Main(engine.scene())->WorldToViewportPoint(render_preview::kHeroCentre, render.aspect());
    return {std::move(*loaded), static_cast<int>(at.x * static_cast<float>(loaded->width())),
            static_cast<int>((1.0f - at.y) * static_cast<float>(loaded->height()))};
}

// Alpha is dropped. With channels from 0 to 1 the result runs from 0 to about 1.73.
float Difference(const Color& a, const Color& b) { return glm::length(Vec3(a) - Vec3(b)); }

TEST(VisualSmokeTest, TheSceneIsDrawnAndTheHeroStandsOutAtHisProjectedPlace) {
    const Shot shot = Render(false, "kurokumo-smoke.png");
    ASSERT_FALSE(shot.picture.empty());
    EXPECT_EQ(shot.picture.width(), 1280);
    EXPECT_EQ(shot.picture.height(), 720);
    // Every eighth pixel both ways gives 160 x 90 = 14400 samples, each packed into one integer
    // with 8 bits a channel so that the set counts distinct colours.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.picture.height(); y += 8) {
        for (int x = 0; x < shot.picture.width(); x += 8) {
            const Color c = shot.picture.Pixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank or flat";
    const Color hero = shot.picture.Pixel(shot.heroX, shot.heroY);
    // Taken near the top edge in the hero's own column; the ground sample comes from the bottom
    // left corner.
    const Color sky = shot.picture.Pixel(shot.heroX, 5);
    const Color ground = shot.picture.Pixel(5, shot.picture.height() - 5);
    EXPECT_GT(hero.r, 0.5f);
    EXPECT_LT(hero.g, 0.3f);
    EXPECT_GT(Difference(hero, sky), 0.4f);
    EXPECT_GT(Difference(hero, ground), 0.4f);
}

TEST(VisualSmokeTest, ScreenEffectsChangeThePictureButKeepTheHeroVisible) {
    // Each render gets its own file name, so neither picture can be mistaken for the other.
    const Shot plain = Render(false, "kurokumo-smoke-plain.png");
    const Shot effects = Render(true, "kurokumo-smoke-effects.png");
    ASSERT_FALSE(plain.picture.empty());
    ASSERT_FALSE(effects.picture.empty());
    // Compares the whole pixel buffers, so a single differing pixel is enough; the checks below
    // hold the hero to the same red and sky contrast as in the plain picture.
    EXPECT_NE(plain.picture.rgba(), effects.picture.rgba());
    const Color hero = effects.picture.Pixel(effects.heroX, effects.heroY);
    EXPECT_GT(hero.r, 0.5f);
    EXPECT_GT(Difference(hero, effects.picture.Pixel(effects.heroX, 5)), 0.4f);
}

}  // namespace
}  // namespace engine
