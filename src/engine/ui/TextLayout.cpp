/*
 * Turns a string and a box into placed lines in two passes. The first splits at newlines and, when
 * wrapping, at spaces; the second positions each line. They can't be merged, because the number of
 * lines decides where the first one starts.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

namespace engine {
namespace {

// One paragraph (no '\n') broken at spaces so each line fits `width`; a single word wider than
// the box keeps a line of its own rather than being cut.
void WrapParagraph(const Font& font, std::string_view paragraph, float width, float pixelHeight,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // Running once more at start == size gives a trailing space its own empty word, so "a " keeps
    // its space if it fits. Leading spaces are dropped, since an empty line takes the next word
    // without a separator.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && font.MeasureWidth(joined, pixelHeight) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = joined;
        }
        start = end + 1;
    }
    // An empty paragraph gets here with an empty line, which is how a blank line in the text keeps
    // its height.
    lines.push_back(line);
}

// Column and Row rely on TextAnchor being listed row by row, three to a row: LowerCenter is 7, so
// column 1 and row 2.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

std::vector<TextLine> LayOutText(const Font& font, std::string_view text, const ScreenRect& box, const TextStyle& style) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (style.wrap) {
            WrapParagraph(font, paragraph, box.size().x, style.pixelHeight, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const float blockHeight = style.pixelHeight * static_cast<float>(lines.size());
    const float shares[] = {0.0f, 0.5f, 1.0f};
    // The share is of the free height: a 40 px block in a 100 px box starts 30 px down when
    // centred. A 140 px block starts at -20 and so overflows equally above and below.
    float y = box.min.y + (box.size().y - blockHeight) * shares[Row(style.alignment)];
    std::vector<TextLine> placed;
    for (std::string& line : lines) {
        // Measured before the line is moved from.
        const float width = font.MeasureWidth(line, style.pixelHeight);
        const float x = box.min.x + (box.size().x - width) * shares[Column(style.alignment)];
        placed.push_back({std::move(line), {x, y}});
        y += style.pixelHeight;
    }
    return placed;
}

}  // namespace engine
