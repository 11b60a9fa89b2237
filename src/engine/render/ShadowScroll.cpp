#include "engine/render/ShadowScroll.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Fitting the same box again differs by rounding only.
constexpr float kSameRow = 1.0e-5f;
constexpr float kWholeTexel = 0.05f;

Vec4 Row(const Mat4& m, int row) { return {m[0][row], m[1][row], m[2][row], m[3][row]}; }

bool SameDirection(const Vec4& a, const Vec4& b) {
    return glm::length(Vec3(a) - Vec3(b)) <= kSameRow * glm::length(Vec3(b));
}

int Wrapped(int texel, int mapSize) { return ((texel % mapSize) + mapSize) % mapSize; }
}  // namespace

bool ShadowScroll::Scrolls(const Mat4& fitted, int mapSize, glm::ivec2& shift) const {
    if (mapSize != mapSize_) return false;
    // Against the map as drawn whole, so a slow turn of the sun cannot add up unseen.
    for (int row = 0; row < 3; ++row) {
        if (!SameDirection(Row(fitted, row), drawnWhole_[row])) return false;
    }
    // The kept depth holds the fitted box while it has drifted no more than the slack at each end.
    if (std::abs(fitted[3][2] - drawnWhole_[2].w) > 2.0f * kDepthSlack) return false;
    const Vec2 texels = (Vec2(fitted[3]) - previousMiddle_) * (0.5f * static_cast<float>(mapSize));
    shift = glm::ivec2(glm::round(texels));
    if (glm::any(glm::greaterThan(glm::abs(texels - Vec2(shift)), Vec2(kWholeTexel)))) return false;
    return std::abs(shift.x) < mapSize && std::abs(shift.y) < mapSize;
}

const ShadowMapFrame& ShadowScroll::Follow(const Mat4& fitted, int mapSize) {
    glm::ivec2 shift{0};
    frame_.whole = !Scrolls(fitted, mapSize, shift);
    frame_.shift = frame_.whole ? glm::ivec2(0) : shift;
    frame_.uncovered = {};
    if (frame_.whole) {
        frame_.origin = glm::ivec2(0);
        for (int row = 0; row < 3; ++row) drawnWhole_[row] = Row(fitted, row);
        mapSize_ = mapSize;
    } else {
        // What stood at box texel t now stands at t + shift, still stored where it was.
        frame_.origin = {Wrapped(frame_.origin.x - shift.x, mapSize), Wrapped(frame_.origin.y - shift.y, mapSize)};
        const int n = mapSize;
        const int x0 = shift.x > 0 ? shift.x : 0, x1 = shift.x < 0 ? n + shift.x : n;
        if (shift.x != 0) frame_.uncovered[0] = shift.x > 0 ? TexelRect{0, 0, x0, n} : TexelRect{x1, 0, n, n};
        if (shift.y != 0) frame_.uncovered[1] = shift.y > 0 ? TexelRect{x0, 0, x1, shift.y} : TexelRect{x0, n + shift.y, x1, n};
    }
    previousMiddle_ = Vec2(fitted[3]);
    frame_.viewProjection = fitted;
    // The same scale and middle as fitted when drawn whole, squeezed so the slack fits in clip space.
    const float squeeze = 1.0f / (1.0f + 2.0f * kDepthSlack);
    for (int column = 0; column < 4; ++column) frame_.viewProjection[column][2] = drawnWhole_[2][column] * squeeze;
    return frame_;
}

int ShadowScroll::Pieces(const TexelRect& area, glm::ivec2 origin, int mapSize, std::array<StoredPiece, 4>& pieces) {
    struct Span {
        int from, to, offset;
    };
    // Along one axis: the part before the wrap and the part after it.
    const auto split = [&](int from, int to, int shift, std::array<Span, 2>& spans) {
        int count = 0;
        if (from + shift < mapSize) spans[count++] = {from + shift, std::min(to + shift, mapSize), shift};
        if (to + shift > mapSize) spans[count++] = {std::max(from + shift, mapSize) - mapSize, to + shift - mapSize, shift - mapSize};
        return count;
    };
    if (area.empty()) return 0;
    std::array<Span, 2> xs{}, ys{};
    const int xCount = split(area.x0, area.x1, origin.x, xs);
    const int yCount = split(area.y0, area.y1, origin.y, ys);
    int count = 0;
    for (int y = 0; y < yCount; ++y) {
        for (int x = 0; x < xCount; ++x) {
            pieces[count++] = {{xs[x].from, ys[y].from, xs[x].to, ys[y].to}, {xs[x].offset, ys[y].offset}};
        }
    }
    return count;
}

}  // namespace engine
