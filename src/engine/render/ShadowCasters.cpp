#include "engine/render/ShadowCasters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A caster that has come to rest for this many frames is worth drawing the whole map again for.
constexpr int kSettleFrames = 10;
// Texels around a caster's box, for rounding in the rasteriser.
constexpr int kFootprintMargin = 1;
}  // namespace

TexelRect TexelRect::Union(const TexelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

bool TexelRect::Meets(const TexelRect& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

bool ShadowCasters::Caster::SamePlace(const Caster& other) const {
    return mesh == other.mesh && meshVersion == other.meshVersion && doubleSided == other.doubleSided &&
           model == other.model;
}

const ShadowCasters::Caster* ShadowCasters::Find(const std::vector<Caster>& sorted, const Material* owner) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), owner,
                                     [](const Caster& c, const Material* o) { return c.owner < o; });
    return at != sorted.end() && at->owner == owner ? &*at : nullptr;
}

bool ShadowCasters::KeptMapIsStale(const Mat4& sunViewProjection, int mapSize) const {
    if (sunViewProjection != keptSunViewProjection_ || mapSize != keptMapSize_) return true;
    for (const Caster& kept : kept_) {
        const Caster* now = Find(current_, kept.owner);
        if (!now || !now->SamePlace(kept)) return true;
    }
    for (const Caster& now : current_) {
        const Caster* kept = Find(kept_, now.owner);
        if (now.stillFrames >= kSettleFrames && !(kept && kept->SamePlace(now))) return true;
    }
    return false;
}

bool ShadowCasters::DrawnCloseEnough(const std::vector<Caster>& moving, float tolerance) const {
    if (moving.size() != drawnMoving_.size()) return false;
    for (const Caster& now : moving) {
        const Caster* drawn = Find(drawnMoving_, now.owner);
        if (!drawn || drawn->mesh != now.mesh || drawn->meshVersion != now.meshVersion ||
            drawn->doubleSided != now.doubleSided) {
            return false;
        }
        const Vec3 half = now.mesh->extent() * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec4 point(now.mesh->center() + Vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                                       (corner & 4) ? half.z : -half.z),
                             1.0f);
            if (glm::distance(Vec3(now.model * point), Vec3(drawn->model * point)) >= tolerance) return false;
        }
    }
    return true;
}

TexelRect ShadowCasters::Footprint(const DrawItem& item, const Mat4& sunViewProjection, int mapSize) const {
    const Mat4 toMap = sunViewProjection * item.model;
    const Vec3 half = item.mesh->extent() * 0.5f;
    Vec2 low(1.0f), high(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y, (corner & 4) ? half.z : -half.z);
        const Vec4 clip = toMap * Vec4(item.mesh->center() + offset, 1.0f);
        const Vec2 xy = Vec2(clip) / clip.w;
        low = corner == 0 ? xy : glm::min(low, xy);
        high = corner == 0 ? xy : glm::max(high, xy);
    }
    const auto texel = [&](float clip) { return (std::clamp(clip, -1.0f, 1.0f) * 0.5f + 0.5f) * static_cast<float>(mapSize); };
    const auto inMap = [&](int t) { return std::clamp(t, 0, mapSize); };
    return {inMap(static_cast<int>(std::floor(texel(low.x))) - kFootprintMargin),
            inMap(static_cast<int>(std::floor(texel(low.y))) - kFootprintMargin),
            inMap(static_cast<int>(std::ceil(texel(high.x))) + kFootprintMargin),
            inMap(static_cast<int>(std::ceil(texel(high.y))) + kFootprintMargin)};
}

TexelRect ShadowCasters::Update(const std::vector<DrawItem>& items, const Mat4& sunViewProjection, int mapSize) {
    previous_.swap(current_);
    current_.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.castsShadow) continue;
        current_.push_back({item.material, item.mesh, item.mesh->version(), item.material->doubleSided, item.model, i, 0, false});
    }
    std::sort(current_.begin(), current_.end(), [](const Caster& a, const Caster& b) { return a.owner < b.owner; });
    for (Caster& now : current_) {
        const Caster* before = Find(previous_, now.owner);
        if (before && before->SamePlace(now)) now.stillFrames = before->stillFrames + 1;
    }

    const bool redraw = KeptMapIsStale(sunViewProjection, mapSize);
    if (redraw) {
        kept_.clear();
        for (const Caster& now : current_) {
            if (now.stillFrames > 0) kept_.push_back(now);
        }
        keptSunViewProjection_ = sunViewProjection;
        keptMapSize_ = mapSize;
    }
    still_.clear();
    moving_.clear();
    movingNow_.clear();
    for (Caster& now : current_) {
        const Caster* kept = Find(kept_, now.owner);
        now.stillInMap = kept && kept->SamePlace(now);
        if (now.stillInMap) continue;
        movingNow_.push_back(now);
        moving_.push_back(items[now.item]);
    }
    // The map holds the moving casters as drawn; closer than half a texel to that is as good.
    const float texel = 2.0f / (static_cast<float>(mapSize) *
                                glm::length(Vec3(sunViewProjection[0][0], sunViewProjection[1][0], sunViewProjection[2][0])));
    if (!redraw && DrawnCloseEnough(movingNow_, 0.5f * texel)) return {};
    TexelRect footprint;
    for (const Caster& now : movingNow_) {
        footprint = footprint.Union(Footprint(items[now.item], sunViewProjection, mapSize));
    }
    const TexelRect patch = redraw ? TexelRect{0, 0, mapSize, mapSize} : movingFootprint_.Union(footprint);
    movingFootprint_ = footprint;
    drawnMoving_.swap(movingNow_);
    for (const Caster& now : current_) {
        if (!now.stillInMap || patch.empty()) continue;
        const DrawItem& item = items[now.item];
        if (redraw || Footprint(item, sunViewProjection, mapSize).Meets(patch)) still_.push_back(item);
    }
    return patch;
}

}  // namespace engine
