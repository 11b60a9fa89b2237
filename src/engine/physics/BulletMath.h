/*
 * Converts vectors, rotations and poses between glm and Bullet by copying components, with no
 * change of axes or units.
 */
#pragma once
// Private: conversions between our glm types and Bullet's.
#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// This constructor takes w first, Bullet's takes it last: no rotation is {1, 0, 0, 0} here and (0,
// 0, 0, 1) there.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
