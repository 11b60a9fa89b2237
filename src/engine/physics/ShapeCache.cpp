/*
 * Builds Bullet shapes from scaled collider geometry and shares each one among the callers that
 * ask for the same numbers. Get and Core turn their request into a key and go through Find, which
 * returns the live shape for that key or has Build make one. The map holds only weak pointers, so
 * the callers keep a shape alive. The last release erases its entry through the cache, which
 * therefore has to outlive those shapes.
 */
#include "engine/physics/ShapeCache.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// Bullet rounds box corners by the margin; keep it small so boxes stay boxes.
constexpr float kBoxMargin = 0.01f;  // m
}  // namespace

ShapeCache::ShapeCache() : empty_(std::make_shared<btEmptyShape>()) {}

std::size_t ShapeCache::size() const { return shapes_.size(); }

// Fields that a kind does not use are zeroed, so leftover values cannot split equal shapes into
// separate entries. The core flag keeps a shrunk shape apart from a full one of the same size.
ShapeCache::Key ShapeCache::KeyOf(const ColliderShape& scaled, bool core) {
    const bool box = scaled.kind == ColliderShape::Kind::Box;
    const bool capsule = scaled.kind == ColliderShape::Kind::Capsule;
    return {static_cast<int>(scaled.kind),
            box ? scaled.halfExtents.x : 0.0f,
            box ? scaled.halfExtents.y : 0.0f,
            box ? scaled.halfExtents.z : 0.0f,
            box ? 0.0f : scaled.radius,
            capsule ? scaled.height : 0.0f,
            capsule ? scaled.direction : 0,
            core};
}

std::shared_ptr<btCollisionShape> ShapeCache::Get(const ColliderShape& scaled) {
    return Find(KeyOf(scaled, false), scaled);
}

std::shared_ptr<btConvexShape> ShapeCache::Core(const ColliderShape& scaled) {
    ColliderShape core = scaled;
    core.halfExtents -= Vec3(kCoreInset);
    core.radius -= kCoreInset;
    // Taking the inset off both ends keeps a capsule's cylinder as it was: height 2 and radius 0.5
    // become 1.992 and 0.496, and both leave a length of 1.
    core.height -= 2.0f * kCoreInset;
    const bool box = scaled.kind == ColliderShape::Kind::Box;
    if (box ? glm::any(glm::lessThanEqual(core.halfExtents, Vec3(0.0f))) : core.radius <= 0.0f) return nullptr;
    return std::static_pointer_cast<btConvexShape>(Find(KeyOf(core, true), core));
}

std::shared_ptr<btCollisionShape> ShapeCache::Find(const Key& key, const ColliderShape& scaled) {
    std::weak_ptr<btCollisionShape>& slot = shapes_[key];
    if (auto shared = slot.lock()) return shared;
    // The last user forgets the geometry, so the map does not grow with every resize.
    std::shared_ptr<btCollisionShape> built(Build(scaled).release(), [this, key](btCollisionShape* shape) {
        shapes_.erase(key);
        delete shape;
    });
    slot = built;
    return built;
}

std::unique_ptr<btConvexShape> ShapeCache::Build(const ColliderShape& scaled) {
    switch (scaled.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(scaled.halfExtents, Vec3(1e-4f))));
            const float smallest = std::min({scaled.halfExtents.x, scaled.halfExtents.y, scaled.halfExtents.z});
            // The margin is at most half the thinnest half extent: 0.01 m gives 0.005, while 1 m
            // gets the full 0.01.
            box->setMargin(std::min(kBoxMargin, std::max(smallest * 0.5f, 1e-4f)));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(scaled.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(scaled.radius, 1e-4f);
            // Bullet wants the length between the cap centres, so both caps come off the full
            // height; a height below the diameter gives 0.
            const float cylinder = std::max(scaled.height - 2.0f * radius, 0.0f);
            switch (std::clamp(scaled.direction, 0, 2)) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(radius, cylinder);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                default:
                    return std::make_unique<btCapsuleShape>(radius, cylinder);
            }
        }
    }
    return nullptr;
}

}  // namespace engine
