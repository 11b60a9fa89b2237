// Anchored layout: on a 16:9, a 19.5:9 and a 4:3 screen every widget keeps its corner, its
// distance from it in reference pixels scaled to fit, and a stretched widget its share.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace engine::testing {
namespace {

// Checks where widgets land on the screen and which quads they draw. The layout cases load one
// scene at several screen sizes and compare a widget's rectangle with numbers worked out by hand.
// The drawing tests look at the overlay quads instead: once through a whole gathered frame, where
// position in the list is the drawing order, and once by painting a single image into a list of
// its own.
struct LayoutCase {
    const char* name;
    int width, height;
    const char* widget;
    // Opposite corners in screen pixels, with y growing downwards.
    Vec2 min, max;
};

class WidgetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WidgetLayout, PutsEachAnchorWhereItBelongs) {
    const LayoutCase& c = GetParam();
    UiWorld world(c.width, c.height);
    ASSERT_EQ(world.Load("widgets.json"), "");
    // The cases name widgets of different kinds, so they are looked up by their common type.
    // BottomRight ends 20 reference pixels from its corner: at scale 1 that is x 1900 of 1920, and
    // at 8/15 it is 1024 - 10.6667 = 1013.3333. On the 2340 px wide screen the height keeps the
    // scale at 1, so Play only moves to the new middle, 970..1370.
    const ScreenRect rect = world.Find<Widget>(c.widget).screenRect();
    // The 8/15 scale gives endless decimals, written to four places in the cases, hence the
    // tolerance.
    EXPECT_NEAR(rect.min.x, c.min.x, 0.01f);
    EXPECT_NEAR(rect.min.y, c.min.y, 0.01f);
    EXPECT_NEAR(rect.max.x, c.max.x, 0.01f);
    EXPECT_NEAR(rect.max.y, c.max.y, 0.01f);
}

// 1024 x 768 is squarer than the 1920 x 1080 reference, so its width sets the scale (8/15).
INSTANTIATE_TEST_SUITE_P(
    Screens, WidgetLayout,
    ::testing::Values(
        LayoutCase{"wide_top_left", 1920, 1080, "Canvas/TopLeft", {20, 20}, {220, 120}},
        LayoutCase{"wide_bottom_right", 1920, 1080, "Canvas/BottomRight", {1700, 960}, {1900, 1060}},
        LayoutCase{"wide_right_half", 1920, 1080, "Canvas/RightHalf", {960, 0}, {1920, 1080}},
        LayoutCase{"wide_centre", 1920, 1080, "Canvas/Play", {760, 440}, {1160, 640}},
        LayoutCase{"wide_in_panel", 1920, 1080, "Canvas/Menu/Corner", {530, 750}, {630, 800}},
        LayoutCase{"phone_top_left", 2340, 1080, "Canvas/TopLeft", {20, 20}, {220, 120}},
        LayoutCase{"phone_bottom_right", 2340, 1080, "Canvas/BottomRight", {2120, 960}, {2320, 1060}},
        LayoutCase{"phone_right_half", 2340, 1080, "Canvas/RightHalf", {1170, 0}, {2340, 1080}},
        LayoutCase{"phone_centre", 2340, 1080, "Canvas/Play", {970, 440}, {1370, 640}},
        LayoutCase{"phone_in_panel", 2340, 1080, "Canvas/Menu/Corner", {530, 750}, {630, 800}},
        LayoutCase{"tablet_top_left", 1024, 768, "Canvas/TopLeft", {10.6667f, 10.6667f}, {117.3333f, 64}},
        LayoutCase{"tablet_bottom_right", 1024, 768, "Canvas/BottomRight", {906.6667f, 704}, {1013.3333f, 757.3333f}},
        LayoutCase{"tablet_right_half", 1024, 768, "Canvas/RightHalf", {512, 0}, {1024, 768}},
        LayoutCase{"tablet_centre", 1024, 768, "Canvas/Play", {405.3333f, 330.6667f}, {618.6667f, 437.3333f}},
        LayoutCase{"tablet_in_panel", 1024, 768, "Canvas/Menu/Corner", {282.6667f, 592}, {336, 618.6667f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetDrawing, DrawsInTreeOrderOverTheFrameAndSkipsHiddenPanels) {
    UiWorld world;
    ASSERT_EQ(world.Load("widgets.json"), "");
    auto& render = world.engine.Service<RenderSystem>();
    const std::size_t all = render.GatherFrame().overlay.size();
    ASSERT_GT(all, 0u);
    // The panel's background comes before the label inside it, so the label shows on top.
    const RenderFrame frame = render.GatherFrame();
    const ScreenRect panel = world.Find<Widget>("Canvas/Menu").screenRect();
    // The background is the quad that fills the panel's rectangle exactly.
    const auto background = std::find_if(frame.overlay.begin(), frame.overlay.end(), [&](const OverlayQuad& q) {
        return q.min == panel.min && q.max == panel.max;
    });
    ASSERT_NE(background, frame.overlay.end());
    const ScreenRect corner = world.Find<Widget>("Canvas/Menu/Corner").screenRect();
    // Glyphs are textured quads that start inside the label's rectangle. The texture test keeps a
    // plain fill from passing for text.
    const auto glyph = std::find_if(frame.overlay.begin(), frame.overlay.end(),
                                    [&](const OverlayQuad& q) { return corner.Contains(q.min) && q.texture; });
    ASSERT_NE(glyph, frame.overlay.end()) << "the label drew no glyphs";
    EXPECT_LT(background - frame.overlay.begin(), glyph - frame.overlay.begin());

    world.Find<Panel>("Canvas/Menu").Show(false);
    const RenderFrame hidden = render.GatherFrame();
    // Losing the background alone would leave all - 1 quads, so a strictly smaller count means
    // that the label went too.
    EXPECT_LT(hidden.overlay.size(), all - 1) << "the panel and its label are gone together";
    EXPECT_TRUE(std::none_of(hidden.overlay.begin(), hidden.overlay.end(),
                             [&](const OverlayQuad& q) { return corner.Contains(q.min); }));
}

TEST(WidgetDrawing, AnImageShowsItsOverrideSpriteAndOnlyItsFilledShare) {
    UiWorld world;
    ASSERT_EQ(world.Load("widgets.json"), "");
    auto& image = world.Find<UiImage>("Canvas/TopLeft");
    Sprite frame, fill;
    ASSERT_EQ(world.engine.Service<UiSystem>().LoadSprite("healthbar_frame", frame), std::nullopt);
    ASSERT_EQ(world.engine.Service<UiSystem>().LoadSprite("healthbar_fill", fill), std::nullopt);
    // Both sprites are set, so the texture check below shows that the override wins while the
    // image's own sprite stays in place.
    image.sprite = frame;
    image.overrideSprite = fill;
    image.fillAmount = 0.25f;
    std::vector<OverlayQuad> quads;
    // Painting straight into a local list leaves out the rest of the scene, so a single quad is
    // expected.
    UiPainter painter(quads, nullptr);
    image.Draw(painter);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, fill.get());
    EXPECT_FLOAT_EQ(quads[0].max.x - quads[0].min.x, 50.0f);  // a quarter of 200
    // The texture is cut at the same quarter as the rectangle; with uvMax.x left at 1 the whole
    // bar would be squeezed into 50 px.
    EXPECT_FLOAT_EQ(quads[0].uvMax.x, 0.25f);
}

}  // namespace
}  // namespace engine::testing
