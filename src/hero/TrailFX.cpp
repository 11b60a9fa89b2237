/*
 * Builds a ribbon mesh from the recent positions of a blade while the hero is in a combat attack.
 * The melee event only stores the attack's name; LateUpdate does the work, first expiring old
 * sections, then recording the current line, then rebuilding the mesh from what is left. Sections
 * are held in world space, newest at the front, and turned into this object's space at each
 * rebuild.
 */
#include "hero/TrailFX.h"

#include <cstdint>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DynamicMesh.h"
#include "hero/HandlerOf.h"
#include "hero/HeroAnim.h"

namespace kurokumo {

using engine::Vec3;

void TrailFX::Describe(engine::FieldList<TrailFX>& fields) {
    fields.field("endPoint", &TrailFX::endPoint)
        .required()
        .field("time", &TrailFX::time)
        .positive()
        .field("minDistance", &TrailFX::minDistance)
        .field("startColor", &TrailFX::startColor)
        .field("endColor", &TrailFX::endColor);
}

void TrailFX::Start() {
    startPoint = transform();
    hMotion = transform().root().gameObject().GetComponent<HeroAnim>();
    mf = gameObject().GetComponent<engine::DynamicMesh>();
    if (hMotion) hMotion->doMeleeDel += HandlerOf(*this, &TrailFX::DoAtkState);
}

void TrailFX::DoAtkState(const std::string& s) { atkState = s; }

bool TrailFX::active() const {
    return atkState != "None" && hMotion && hMotion->mainState == MainState::Combat && endPoint;
}

void TrailFX::LateUpdate() {
    if (!active()) {
        // isClean starts out false, so the first idle step empties the mesh once; later idle steps
        // cost nothing.
        if (!isClean) Clear();
        return;
    }
    const float now = static_cast<float>(Component::time().time);
    Expire(now);
    Record(startPoint->position(), endPoint->position(), now);
    Rebuild(now);
}

// Times fall from front to back, so the loop can stop at the first section still alive.
void TrailFX::Expire(float now) {
    while (!sections_.empty() && now > sections_.back().time + time) sections_.pop_back();
}

void TrailFX::Record(const Vec3& hilt, const Vec3& tip, float now) {
    // Only the hilt's movement counts: a swing that turns the tip around a still hilt adds no
    // section. Squared lengths are compared to avoid a root.
    if (!sections_.empty() && glm::dot(sections_.front().startP - hilt, sections_.front().startP - hilt) <=
                                  minDistance * minDistance) {
        return;
    }
    sections_.push_front({hilt, tip, now});
    // Whatever the ribbon holds must go when the attack ends, however short it was.
    isClean = false;
}

void TrailFX::Rebuild(float now) {
    if (!mf) return;
    engine::Mesh& mesh = mf->editable();
    mesh.Clear();
    const std::size_t n = sections_.size();
    // A single line spans no area, so the mesh stays empty until a second section exists.
    if (n < 2) return;
    // The stored points are in world space. Without this the old part of the ribbon would be
    // carried along with the moving sword.
    const engine::Mat4 toLocal = transform().worldToLocalMatrix();
    std::vector<Vec3> vertices(2 * n);
    std::vector<engine::Color> colors(2 * n);
    std::vector<engine::Vec2> uvs(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const TrailSection& section = sections_[i];
        // The front section counts as new even when the hilt has rested since it was recorded. For
        // the others, 0.1 s of a 0.4 s life gives 0.25, a quarter of the way to endColor.
        const float age = i == 0 ? 0.0f : engine::Clamp01((now - section.time) / time);
        vertices[2 * i] = Vec3(toLocal * engine::Vec4(section.startP, 1.0f));
        vertices[2 * i + 1] = Vec3(toLocal * engine::Vec4(section.endP, 1.0f));
        uvs[2 * i] = {age, 0.0f};
        uvs[2 * i + 1] = {age, 1.0f};
        colors[2 * i] = colors[2 * i + 1] = glm::mix(startColor, endColor, age);
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve((n - 1) * 6);
    for (std::uint32_t j = 0; j + 1 < n; ++j) {
        const std::uint32_t v = 2 * j;
        // Two triangles join neighbouring sections through their shared edge v + 1, v + 2. Three
        // sections make 6 vertices and 12 indices.
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors(std::move(colors));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
}

void TrailFX::Clear() {
    sections_.clear();
    if (mf) mf->editable().Clear();
    isClean = true;
}

}  // namespace kurokumo
