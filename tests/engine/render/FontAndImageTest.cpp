/*
 * Checks font loading, measuring and layout, and image loading and saving, against real files.
 * Loaders return an empty result on failure and fill the error string passed in, while SavePng
 * returns its error directly and nothing on success. The failure tests require the message to
 * contain the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// The names are fixed, so a later run overwrites the files of an earlier one.
std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(FontTest, LaysOutLinesLeftToRightAndTopToBottom) {
    std::string error;
    const auto font = Font::Load(kDefaultFontPath, error);
    ASSERT_TRUE(font) << error;
    EXPECT_GT(font->MeasureWidth("ab", 20), font->MeasureWidth("a", 20));
    EXPECT_NEAR(font->MeasureWidth("ab", 40), 2 * font->MeasureWidth("ab", 20), 0.01f);
    // The width of a text with several lines is that of its widest line, not their sum.
    EXPECT_FLOAT_EQ(font->MeasureWidth("ab\na", 20), font->MeasureWidth("ab", 20));
    // The line break yields no quad of its own. Lines are one font size apart, so the second H
    // sits 20 lower, and y grows downwards.
    const auto quads = font->Layout("H\nH", {100, 50}, 20);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_GE(quads[0].min.x, 100.0f);
    EXPECT_GE(quads[0].min.y, 50.0f);
    EXPECT_LE(quads[0].max.y, 70.0f);
    EXPECT_FLOAT_EQ(quads[1].min.y - quads[0].min.y, 20.0f);
    EXPECT_EQ(font->Layout("\x01\xff", {0, 0}, 20).size(), 2u) << "unprintable bytes show as '?'";
}

TEST(FontTest, AFileThatIsNoFontIsAnErrorNamingIt) {
    const std::string path = TempPath("kurokumo-not-a-font.ttf");
    std::ofstream(path) << "plain text, no glyphs here";
    std::string error;
    EXPECT_FALSE(Font::Load(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    // Two pixels of four bytes each. The second is partly transparent, which shows that alpha
    // survives as well.
    const Image picture(2, 1, {255, 0, 0, 255, 0, 0, 255, 128});
    const std::string path = TempPath("kurokumo-image-test.png");
    ASSERT_FALSE(picture.SavePng(path).has_value());
    std::string error;
    const auto loaded = Image::Load(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->rgba(), picture.rgba());
    EXPECT_EQ(loaded->Pixel(1, 0), Color32(0, 0, 255, 128));
}

TEST(ImageTest, DamagedOrMissingFilesAreErrorsNamingTheFile) {
    const std::string damaged = TempPath("kurokumo-damaged.png");
    // The eight signature bytes are correct, so the file looks like a PNG at first and has to fail
    // on what follows.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    for (const std::string& path : {damaged, std::string("/nonexistent/picture.png")}) {
        std::string error;
        EXPECT_FALSE(Image::Load(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    // An image without pixels cannot be saved; the call reports an error.
    EXPECT_TRUE(Image().SavePng(TempPath("kurokumo-empty.png")).has_value());
}

}  // namespace
}  // namespace engine
