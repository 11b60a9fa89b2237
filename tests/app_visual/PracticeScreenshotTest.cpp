// The game itself, started on the practice level in a window: the frame it saves must show a
// level and, in the middle of it, the hero in his dark clothes standing out from the ground.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/render/Image.h"

namespace {

// Share of the pixels in the box (fractions of the frame) darker than the hero's clothing limit.
double DarkShare(const engine::Image& image, double left, double top, double right, double bottom) {
    const int x0 = static_cast<int>(left * image.width());
    const int x1 = static_cast<int>(right * image.width());
    const int y0 = static_cast<int>(top * image.height());
    const int y1 = static_cast<int>(bottom * image.height());
    int dark = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = image.Pixel(x, y);
            dark += 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.12f ? 1 : 0;
        }
    }
    return static_cast<double>(dark) / ((x1 - x0) * (y1 - y0));
}

TEST(PracticeScreenshot, ShowsTheLevelWithTheHeroInTheMiddle) {
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("kurokumo-practice-test-" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(shot);
    ASSERT_EQ(visual::RunGame({"--scene", "Practice", "--frames", "30", "--screenshot", shot.string()}), 0);

    std::string error;
    const auto image = engine::Image::Load(shot.string(), error);
    ASSERT_TRUE(image) << error;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->height(); y += 4) {
        for (int x = 0; x < image->width(); x += 4) {
            const engine::Color c = image->Pixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                           static_cast<std::uint32_t>(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank or flat";

    // The third-person camera looks over the hero's shoulder at the start point.
    const double hero = DarkShare(*image, 0.46, 0.55, 0.54, 0.80);
    const double groundBeside = DarkShare(*image, 0.20, 0.65, 0.30, 0.90);
    EXPECT_GT(hero, 0.15) << "no dark figure in the middle of the frame";
    EXPECT_LT(groundBeside, 0.02) << "the ground beside him is as dark as he is";
    std::filesystem::remove(shot);
}

}  // namespace
