#pragma once
// A TrueType font baked once into an atlas (printable ASCII), laid out into quads for the screen.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct GlyphQuad {
    Vec2 min, max;      // screen pixels, y down
    Vec2 uvMin, uvMax;  // in the atlas, v down
};

class Font {
public:
    static std::optional<Font> Load(const std::string& path, std::string& error);

    // Quads for `text` whose first line's top left is `topLeft`, `pixelHeight` tall per line.
    // '\n' starts a new line; bytes outside printable ASCII show as '?'.
    std::vector<GlyphQuad> Layout(std::string_view text, Vec2 topLeft, float pixelHeight) const;
    float MeasureWidth(std::string_view text, float pixelHeight) const;
    // White, with the glyph coverage in alpha.
    const std::shared_ptr<const Image>& atlas() const { return atlas_; }

private:
    struct Glyph {
        Vec2 atlasMin, atlasMax;  // atlas pixels
        Vec2 offset;              // from the pen on the baseline to the quad's top left
        float advance;
    };
    static constexpr char kFirst = ' ';
    static constexpr char kLast = '~';
    const Glyph& GlyphFor(char c) const;

    std::shared_ptr<const Image> atlas_;
    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
    float bakedHeight_ = 0.0f;  // pixels
    float ascent_ = 0.0f;       // baked pixels above the baseline
};

}  // namespace engine
