// The practice level with --touch in a real window: the on-screen controls are drawn where their
// layout file puts them on a 19.5:9 window, and nowhere else; without --touch they are hidden.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunGame.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kWidth = 1560;
constexpr int kHeight = 720;

std::optional<engine::Image> Shot(const std::string& name, bool touch) {
    const auto path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
    std::filesystem::remove(path);
    std::vector<std::string> arguments{"--scene", "Practice", "--frames", "20", "--window",
                                       std::to_string(kWidth) + "x" + std::to_string(kHeight), "--screenshot", path.string()};
    if (touch) arguments.push_back("--touch");
    if (visual::RunGame(arguments) != 0) return std::nullopt;
    std::string error;
    auto image = engine::Image::Load(path.string(), error);
    std::filesystem::remove(path);
    return image;
}

// The screen rectangle of the named control, from the layout file, as the widgets place it.
engine::ScreenRect LayoutRect(const std::string& name) {
    std::ifstream file(KUROKUMO_SOURCE_DIR "/content/resources/TouchControls.json");
    const nlohmann::json layout = nlohmann::json::parse(file);
    const nlohmann::json& root = layout["objects"][0];
    const auto reference = root["components"][0]["referenceResolution"].get<std::vector<float>>();
    const engine::Vec2 screen{kWidth, kHeight};
    const float scale = engine::Canvas::ScaleFor({reference[0], reference[1]}, screen);
    for (const nlohmann::json& child : root["children"]) {
        if (child["name"] != name) continue;
        const nlohmann::json& c = child["components"][0];
        const auto vec = [&](const char* key) {
            const auto v = c[key].get<std::vector<float>>();
            return engine::Vec2(v[0], v[1]);
        };
        engine::Widget widget;
        widget.anchorMin = vec("anchorMin");
        widget.anchorMax = vec("anchorMax");
        widget.pivot = vec("pivot");
        widget.position = vec("position");
        widget.size = vec("size");
        return widget.Place(engine::Canvas::Screen(screen), scale);
    }
    ADD_FAILURE() << "no control " << name << " in the layout";
    return {};
}

// Mean of |a - b| over the RGB channels of the pixels in `rect`.
double Difference(const engine::Image& a, const engine::Image& b, const engine::ScreenRect& rect) {
    double total = 0;
    int count = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            const engine::Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            total += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
            count += 3;
        }
    }
    return count ? total / count : 0.0;
}

engine::Color Mean(const engine::Image& image, engine::Vec2 centre, int half) {
    engine::Color sum(0.0f);
    int count = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y) {
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
            sum += image.Pixel(x, y);
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

TEST(TouchControlsScreenshot, ShowTheControlsWhereTheLayoutPutsThem) {
    const auto touch = Shot("kurokumo-touch-test.png", true);
    const auto plain = Shot("kurokumo-no-touch-test.png", false);
    ASSERT_TRUE(touch && plain);
    ASSERT_EQ(touch->width(), kWidth);
    ASSERT_EQ(touch->height(), kHeight);

    for (const char* control : {"Stick", "Jump", "Punch", "Sprint", "FirstPerson", "ThirdPerson"}) {
        EXPECT_GT(Difference(*touch, *plain, LayoutRect(control)), 0.08) << control << " is not drawn where its layout says";
    }
    // The stick's pale knob rests in its middle; the jump arrow is white in the middle of its button.
    const engine::Color knob = Mean(*touch, LayoutRect("Stick").center(), 6);
    EXPECT_GT(knob.g, 0.6f);
    EXPECT_LT(std::fabs(knob.r - knob.g) + std::fabs(knob.b - knob.g), 0.15f) << "the knob is grey";
    const engine::Color arrow = Mean(*touch, LayoutRect("Jump").center(), 3);
    EXPECT_GT(std::min({arrow.r, arrow.g, arrow.b}), 0.7f);

    // Between the controls the level is untouched.
    const engine::ScreenRect sky{{kWidth * 0.45f, 10}, {kWidth * 0.55f, 60}};
    EXPECT_LT(Difference(*touch, *plain, sky), 0.02);
}

}  // namespace
