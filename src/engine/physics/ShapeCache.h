#pragma once
// Private: one Bullet shape per distinct geometry, shared by every body that has it and freed
// with the last of them.
#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/physics/ColliderShape.h"

namespace engine {

class ShapeCache {
public:
    ShapeCache();
    // How far the core of a shape lies inside its surface.
    static constexpr float kCoreInset = 0.004f;  // m

    // `scaled` is a collider's shape with its scale applied; its centre plays no part.
    std::shared_ptr<btCollisionShape> Get(const ColliderShape& scaled);
    // The same shape shrunk by kCoreInset on every side; null when nothing would be left.
    std::shared_ptr<btConvexShape> Core(const ColliderShape& scaled);
    // The shape of a rigid body that has no collider.
    std::shared_ptr<btCollisionShape> Empty() const { return empty_; }
    std::size_t size() const;

private:
    using Key = std::tuple<int, float, float, float, float, float, int, bool>;
    static Key KeyOf(const ColliderShape& scaled, bool core);
    std::shared_ptr<btCollisionShape> Find(const Key& key, const ColliderShape& scaled);
    static std::unique_ptr<btConvexShape> Build(const ColliderShape& scaled);

    std::map<Key, std::weak_ptr<btCollisionShape>> shapes_;
    std::shared_ptr<btCollisionShape> empty_;
};

}  // namespace engine
