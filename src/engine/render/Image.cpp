/*
 * Turns picture files into RGBA bytes in memory and writes such bytes back out as PNG. Loading,
 * saving and pixel lookup all rest on one layout, four bytes per pixel in tightly packed rows,
 * which the constructor asserts. Pixels and id are set together there.
 */
#include "engine/render/Image.h"

#include <atomic>
#include <cassert>

// Internal linkage, so another folder may build its own copy of stb.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
// Ids start at 1, which keeps them distinct from the 0 of a default-built Image.
std::uint64_t NextImageId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), id_(NextImageId()) {
    assert(width >= 0 && height >= 0 && rgba_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

std::optional<Image> Image::Load(const std::string& path, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; `channels` receives the file's
    // own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = "cannot load image " + path + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The buffer belongs to stb, so the pixels are copied out before it is freed.
    std::vector<std::uint8_t> rgba(pixels, pixels + size);
    stbi_image_free(pixels);
    return Image(width, height, std::move(rgba));
}

std::optional<std::string> Image::SavePng(const std::string& path) const {
    if (empty()) return "cannot save " + path + ": the image is empty";
    if (!stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4)) {
        return "cannot write PNG " + path;
    }
    return std::nullopt;
}

Color Image::Pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color32(rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]);
}

}  // namespace engine
