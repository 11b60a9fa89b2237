#include "engine/physics/RoundShape.h"

#include <algorithm>

namespace engine {

namespace {

constexpr btScalar kDegenerate = 1e-12f;  // m², a segment this short is a point

// The shortest distance between segments p1-q1 and p2-q2, squared.
btScalar SegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1;
    const btVector3 d2 = q2 - p2;
    const btVector3 r = p1 - p2;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    btScalar s = 0;
    btScalar t = 0;
    if (a <= kDegenerate && e <= kDegenerate) return r.length2();
    if (a <= kDegenerate) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kDegenerate) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = a * e - b * b;
            // Parallel segments: any point of the first will do as a start.
            s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

}  // namespace

std::optional<RoundShape> RoundShape::Of(const btCollisionShape& shape, const btTransform& pose) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto& sphere = static_cast<const btSphereShape&>(shape);
            return RoundShape{pose.getOrigin(), pose.getOrigin(), sphere.getRadius()};
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            return RoundShape{pose * half, pose * -half, capsule.getRadius()};
        }
        default:
            return std::nullopt;
    }
}

btScalar Gap(const RoundShape& first, const RoundShape& second) {
    return btSqrt(SegmentDistance2(first.a, first.b, second.a, second.b)) - first.radius - second.radius;
}

}  // namespace engine
