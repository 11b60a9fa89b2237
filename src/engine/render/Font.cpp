/*
 * Bakes a TrueType file into one atlas with metrics for each glyph, then turns text into textured
 * quads. Load() works at kBakedHeight; Layout() and MeasureWidth() scale its metrics to the
 * requested height, so one atlas serves different text sizes. Both take advances from GlyphFor(),
 * which keeps measured and drawn widths in step.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
constexpr int kAtlasSize = 512;       // pixels square
constexpr float kBakedHeight = 32.0f; // pixels per line in the atlas
}  // namespace

std::optional<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open font " + path;
        return std::nullopt;
    }
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 || !stbtt_InitFont(&info, data.data(), 0)) {
        error = "cannot read font " + path + ": not a TrueType file";
        return std::nullopt;
    }
    std::vector<unsigned char> coverage(kAtlasSize * kAtlasSize);
    // One entry per character from ' ' (32) to '~' (126): 95 in all.
    std::array<stbtt_bakedchar, kLast - kFirst + 1> baked{};
    // The result is positive only if every glyph fitted; zero or a negative count means some are
    // missing, so a partial atlas is rejected.
    if (stbtt_BakeFontBitmap(data.data(), 0, kBakedHeight, coverage.data(), kAtlasSize, kAtlasSize, kFirst,
                             static_cast<int>(baked.size()), baked.data()) <= 0) {
        error = "cannot bake font " + path + ": the glyphs do not fit the atlas";
        return std::nullopt;
    }
    Font font;
    font.bakedHeight_ = kBakedHeight;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // The font gives its ascent in its own design units; this converts it to baked pixels like the
    // other metrics.
    font.ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakedHeight);
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const stbtt_bakedchar& b = baked[i];
        font.glyphs_[i] = {{b.x0, b.y0}, {b.x1, b.y1}, {b.xoff, b.yoff}, b.xadvance};
    }
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    // Only alpha is written; the fill of 255 leaves the colour white, ready to be tinted.
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    font.atlas_ = std::make_shared<const Image>(kAtlasSize, kAtlasSize, std::move(rgba));
    return font;
}

const Font::Glyph& Font::GlyphFor(char c) const {
    // Where char is signed, bytes above 127 are negative and fall below kFirst. A two-byte UTF-8
    // character therefore shows as two '?'.
    if (c < kFirst || c > kLast) c = '?';
    return glyphs_[static_cast<std::size_t>(c - kFirst)];
}

std::vector<GlyphQuad> Font::Layout(std::string_view text, Vec2 topLeft, float pixelHeight) const {
    const float scale = pixelHeight / bakedHeight_;
    std::vector<GlyphQuad> quads;
    // The pen runs along the baseline, so the first line starts one scaled ascent below the top.
    // At a pixelHeight of 16 the scale is 0.5.
    Vec2 pen{topLeft.x, topLeft.y + ascent_ * scale};
    for (char c : text) {
        if (c == '\n') {
            pen = {topLeft.x, pen.y + pixelHeight};
            continue;
        }
        const Glyph& g = GlyphFor(c);
        const Vec2 size = (g.atlasMax - g.atlasMin) * scale;
        // A space has no pixels to draw, so it adds no quad but still advances the pen.
        if (size.x > 0.0f && size.y > 0.0f) {
            const Vec2 min = pen + g.offset * scale;
            // Dividing by the atlas size gives 0..1 coordinates: pixel 128 becomes 0.25.
            quads.push_back({min, min + size, g.atlasMin / static_cast<float>(kAtlasSize),
                             g.atlasMax / static_cast<float>(kAtlasSize)});
        }
        pen.x += g.advance * scale;
    }
    return quads;
}

float Font::MeasureWidth(std::string_view text, float pixelHeight) const {
    const float scale = pixelHeight / bakedHeight_;
    float widest = 0.0f, line = 0.0f;
    for (char c : text) {
        line = c == '\n' ? 0.0f : line + GlyphFor(c).advance * scale;
        // Updated at each character, so the last line counts without a closing '\n'; empty text
        // measures 0.
        widest = std::max(widest, line);
    }
    return widest;
}

}  // namespace engine
