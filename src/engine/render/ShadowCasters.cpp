#include "engine/render/ShadowCasters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// A caster that has come to rest for this many frames is worth drawing into the kept map.
constexpr int kSettleFrames = 10;
// Texels around a caster's box, for rounding in the rasteriser. It leaves a texel the caster
// never covers at each end, which is all the filtered blocks at a patch's edge read beyond it.
constexpr int kFootprintMargin = 1;
// A newly uncovered strip is exact, so its patch takes in the texels next to it that its
// blocks read.
constexpr int kFilterReach = 1;

Vec3 Corner(const Mesh& mesh, int corner) {
    const Vec3 half = mesh.extent() * 0.5f;
    return mesh.center() + Vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y, (corner & 4) ? half.z : -half.z);
}
}  // namespace

bool ShadowCasters::Caster::SameShape(const Caster& other) const {
    return mesh == other.mesh && meshVersion == other.meshVersion && doubleSided == other.doubleSided;
}

bool ShadowCasters::Caster::SamePlace(const Caster& other) const { return SameShape(other) && model == other.model; }

const ShadowCasters::Caster* ShadowCasters::Find(const std::vector<Caster>& sorted, const Material* owner) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), owner,
                                     [](const Caster& c, const Material* o) { return c.owner < o; });
    return at != sorted.end() && at->owner == owner ? &*at : nullptr;
}

ShadowCasters::Caster* ShadowCasters::Find(std::vector<Caster>& sorted, const Material* owner) {
    return const_cast<Caster*>(Find(std::as_const(sorted), owner));
}

void ShadowCasters::UpdateKept() {
    // A kept caster that moves or goes leaves its mark to clear, and is drawn over the map from
    // then on; one at rest long enough joins the kept map where it stands.
    nextKept_.clear();
    for (const Caster& kept : kept_) {
        const Caster* now = Find(current_, kept.owner);
        if (now && now->SamePlace(kept)) {
            nextKept_.push_back(*now);  // where it covers the box as it stands now
        } else {
            dirt_.push_back(kept.footprint);
        }
    }
    const std::size_t stayed = nextKept_.size();
    for (const Caster& now : current_) {
        const Caster* kept = Find(kept_, now.owner);
        if (now.stillFrames < kSettleFrames || (kept && kept->SamePlace(now))) continue;
        nextKept_.push_back(now);
        dirt_.push_back(now.footprint);
    }
    if (nextKept_.size() != stayed) {
        std::sort(nextKept_.begin(), nextKept_.end(), [](const Caster& a, const Caster& b) { return a.owner < b.owner; });
    }
    kept_.swap(nextKept_);
}

bool ShadowCasters::CloseEnough(const Caster& now, const Caster& drawn, float tolerance) {
    if (!now.SameShape(drawn)) return false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point(Corner(*now.mesh, corner), 1.0f);
        if (glm::distance(Vec3(now.model * point), Vec3(drawn.model * point)) >= tolerance) return false;
    }
    return true;
}

TexelRect ShadowCasters::Footprint(const DrawItem& item, const Mat4& sunViewProjection, int mapSize) const {
    const Mat4 toMap = sunViewProjection * item.model;
    Vec2 low(1.0f), high(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toMap * Vec4(Corner(*item.mesh, corner), 1.0f);
        const Vec2 xy = Vec2(clip) / clip.w;
        low = corner == 0 ? xy : glm::min(low, xy);
        high = corner == 0 ? xy : glm::max(high, xy);
    }
    // The sun looks straight along its box, so what lies beside the map cannot shade into it.
    if (high.x < -1.0f || high.y < -1.0f || low.x > 1.0f || low.y > 1.0f) return {};
    const auto texel = [&](float clip) { return (std::clamp(clip, -1.0f, 1.0f) * 0.5f + 0.5f) * static_cast<float>(mapSize); };
    const auto inMap = [&](int t) { return std::clamp(t, 0, mapSize); };
    return {inMap(static_cast<int>(std::floor(texel(low.x))) - kFootprintMargin),
            inMap(static_cast<int>(std::floor(texel(low.y))) - kFootprintMargin),
            inMap(static_cast<int>(std::ceil(texel(high.x))) + kFootprintMargin),
            inMap(static_cast<int>(std::ceil(texel(high.y))) + kFootprintMargin)};
}

void ShadowCasters::MergeDirt() {
    // Patches may overlap, each drawing all that reaches into it; two that overlap are drawn as
    // one where their bounds cover less than the two do apart.
    const auto area = [](const TexelRect& r) { return static_cast<long>(r.x1 - r.x0) * (r.y1 - r.y0); };
    const auto worthMerging = [&](const TexelRect& a, const TexelRect& b) {
        return a.Meets(b) && area(a.Union(b)) < area(a) + area(b);
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < dirt_.size(); ++a) {
            for (std::size_t b = a + 1; b < dirt_.size();) {
                if (!worthMerging(dirt_[a], dirt_[b])) {
                    ++b;
                    continue;
                }
                dirt_[a] = dirt_[a].Union(dirt_[b]);
                dirt_[b] = dirt_.back();
                dirt_.pop_back();
                merged = true;
            }
        }
    }
}

void ShadowCasters::FollowScroll(glm::ivec2 shift, int mapSize) {
    const auto inMap = [&](int t) { return std::clamp(t, 0, mapSize); };
    for (std::vector<Caster>* marks : {&drawnMoving_, &kept_}) {
        for (Caster& drawn : *marks) {
            TexelRect& r = drawn.footprint;
            r = {inMap(r.x0 + shift.x), inMap(r.y0 + shift.y), inMap(r.x1 + shift.x), inMap(r.y1 + shift.y)};
        }
    }
}

void ShadowCasters::GatherDirt(float tolerance, std::span<const TexelRect> uncovered, int mapSize) {
    for (const TexelRect& strip : uncovered) {
        if (!strip.empty()) dirt_.push_back(strip.Grown(kFilterReach, mapSize));
    }
    redraw_.assign(movingNow_.size(), false);
    const auto markRedraw = [&](std::size_t i) {
        redraw_[i] = true;
        dirt_.push_back(movingNow_[i].footprint);
        if (const Caster* drawn = Find(drawnMoving_, movingNow_[i].owner)) dirt_.push_back(drawn->footprint);
    };
    for (std::size_t i = 0; i < movingNow_.size(); ++i) {
        const Caster* drawn = Find(drawnMoving_, movingNow_[i].owner);
        if (!drawn || !CloseEnough(movingNow_[i], *drawn, tolerance)) markRedraw(i);
    }
    // The marks of those gone.
    for (const Caster& drawn : drawnMoving_) {
        if (!Find(movingNow_, drawn.owner)) dirt_.push_back(drawn.footprint);
    }
    // A mover left where it was drawn loses its mark wherever a patch is cleared, so it is drawn
    // again with the patch, which may then reach others.
    for (bool grew = true; grew;) {
        MergeDirt();
        grew = false;
        for (std::size_t i = 0; i < movingNow_.size(); ++i) {
            if (redraw_[i]) continue;
            // Where it was drawn, or where it reaches now beyond the map's edge as it was drawn.
            const TexelRect& mark = Find(drawnMoving_, movingNow_[i].owner)->footprint;
            const TexelRect& reach = movingNow_[i].footprint;
            if (std::any_of(dirt_.begin(), dirt_.end(),
                            [&](const TexelRect& patch) { return patch.Meets(mark) || patch.Meets(reach); })) {
                markRedraw(i);
                grew = true;
            }
        }
    }
}

ShadowPatch& ShadowCasters::NextPatch(const TexelRect& area) {
    if (patchCount_ == patches_.size()) patches_.emplace_back();
    ShadowPatch& patch = patches_[patchCount_++];
    patch.area = area;
    patch.still.clear();
    patch.moving.clear();
    return patch;
}

void ShadowCasters::FillPatches(const std::vector<DrawItem>& items) {
    for (const TexelRect& area : dirt_) {
        if (area.empty()) continue;  // a mark scrolled off the map
        ShadowPatch& patch = NextPatch(area);
        for (const Caster& now : current_) {
            const Caster* kept = Find(kept_, now.owner);
            if (kept && kept->SamePlace(now) && now.footprint.Meets(area)) patch.still.push_back(items[now.item]);
        }
        for (std::size_t i = 0; i < movingNow_.size(); ++i) {
            if (redraw_[i] && movingNow_[i].footprint.Meets(area)) patch.moving.push_back(items[movingNow_[i].item]);
        }
    }
    // What is in the map now: the movers drawn again where they stand, the others where they were.
    for (std::size_t i = 0; i < movingNow_.size(); ++i) {
        if (!redraw_[i]) movingNow_[i] = *Find(drawnMoving_, movingNow_[i].owner);
    }
    drawnMoving_.swap(movingNow_);
}

void ShadowCasters::FillWholeMap(const std::vector<DrawItem>& items, int mapSize) {
    // Tile by tile, each from the casters that reach into it, and with the depths a texel past it
    // that its blocks read.
    for (int y = 0; y < mapSize; y += kShadowTile) {
        for (int x = 0; x < mapSize; x += kShadowTile) {
            const TexelRect area{x, y, std::min(x + kShadowTile + 1, mapSize), std::min(y + kShadowTile + 1, mapSize)};
            ShadowPatch& patch = NextPatch(area);
            for (const Caster& kept : kept_) {
                if (kept.footprint.Meets(area)) patch.still.push_back(items[kept.item]);
            }
            for (const Caster& mover : movingNow_) {
                if (mover.footprint.Meets(area)) patch.moving.push_back(items[mover.item]);
            }
        }
    }
    drawnMoving_.swap(movingNow_);
}

std::span<const ShadowPatch> ShadowCasters::Update(const std::vector<DrawItem>& items, const Mat4& sunViewProjection,
                                                   int mapSize) {
    previous_.swap(current_);
    current_.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.castsShadow) continue;
        const TexelRect footprint = Footprint(item, sunViewProjection, mapSize);
        if (footprint.empty()) continue;
        current_.push_back(
            {item.material, item.mesh, item.mesh->version(), item.material->doubleSided, item.model, i, 0, footprint});
    }
    std::sort(current_.begin(), current_.end(), [](const Caster& a, const Caster& b) { return a.owner < b.owner; });
    for (Caster& now : current_) {
        const Caster* before = Find(previous_, now.owner);
        if (before && before->SamePlace(now)) now.stillFrames = before->stillFrames + 1;
    }

    map_ = &scroll_.Follow(sunViewProjection, mapSize);
    const bool stale = map_->whole;
    dirt_.clear();
    if (stale) {
        // All of them, moving or not: one that moves on leaves through a small patch, where a map
        // full of movers would all join it at once when they come to rest.
        kept_ = current_;
    } else {
        FollowScroll(map_->shift, mapSize);
        UpdateKept();
    }
    moving_.clear();
    movingNow_.clear();
    for (const Caster& now : current_) {
        const Caster* kept = Find(kept_, now.owner);
        if (kept && kept->SamePlace(now)) continue;
        movingNow_.push_back(now);
        moving_.push_back(items[now.item]);
    }
    patchCount_ = 0;
    if (stale) {
        FillWholeMap(items, mapSize);
    } else {
        // The map holds the movers as drawn; closer than half a texel to that is as good.
        const float texel = 2.0f / (static_cast<float>(mapSize) *
                                    glm::length(Vec3(sunViewProjection[0][0], sunViewProjection[1][0], sunViewProjection[2][0])));
        GatherDirt(0.5f * texel, map_->uncovered, mapSize);
        FillPatches(items);
    }
    return {patches_.data(), patchCount_};
}

}  // namespace engine
