#pragma once
// An RGBA picture with 8 bits per channel, rows from the top: textures, fonts, screenshots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    // A PNG, JPEG, BMP or TGA file; the error names the file and what went wrong.
    static std::optional<Image> Load(const std::string& path, std::string& error);
    std::optional<std::string> SavePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    Color Pixel(int x, int y) const;
    // A renderer keeps one upload per id.
    std::uint64_t id() const { return id_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
