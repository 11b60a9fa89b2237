#include "engine/physics/RoundShape.h"

#include <algorithm>

namespace engine {

namespace {

constexpr btScalar kDegenerate = 1e-12f;  // m², a segment this short is a point
constexpr btScalar kFlat = 1e-8f;         // sin² of the angle below which two edges count as parallel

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

// Whether `point`, in the plane of the parallelogram at `corner` with edges u and v, lies in it.
bool InParallelogram(const btVector3& point, const btVector3& corner, const btVector3& u, const btVector3& v,
                     const btVector3& normal, btScalar area2) {
    const btVector3 w = point - corner;
    const btScalar s = w.cross(v).dot(normal) / area2;
    const btScalar t = u.cross(w).dot(normal) / area2;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

// The shortest distance between segment p-q and the parallelogram at `corner` with edges u and v,
// squared: an edge holds the nearest point, or the segment pierces the face, or an end lies over it.
btScalar ParallelogramDistance2(const btVector3& p, const btVector3& q, const btVector3& corner, const btVector3& u,
                                const btVector3& v) {
    const btScalar best = std::min({SegmentDistance2(p, q, corner, corner + u),
                                    SegmentDistance2(p, q, corner + v, corner + u + v),
                                    SegmentDistance2(p, q, corner, corner + v),
                                    SegmentDistance2(p, q, corner + u, corner + u + v)});
    const btVector3 normal = u.cross(v);
    const btScalar area2 = normal.length2();
    // Flat (a sphere's path, or a capsule moving along its axis): the edges cover it.
    if (area2 <= kFlat * u.length2() * v.length2() || area2 <= kDegenerate * kDegenerate) return best;
    const btVector3 unit = normal / btSqrt(area2);
    const btScalar hp = (p - corner).dot(unit);
    const btScalar hq = (q - corner).dot(unit);
    if (hp * hq <= 0 && hp != hq && InParallelogram(p + (q - p) * (hp / (hp - hq)), corner, u, v, normal, area2)) {
        return 0;
    }
    btScalar nearest = best;
    if (InParallelogram(p - unit * hp, corner, u, v, normal, area2)) nearest = std::min(nearest, hp * hp);
    if (InParallelogram(q - unit * hq, corner, u, v, normal, area2)) nearest = std::min(nearest, hq * hq);
    return nearest;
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

btScalar SweptGap(const RoundShape& moving, const btVector3& motion, const RoundShape& other) {
    const btScalar distance2 = ParallelogramDistance2(other.a, other.b, moving.a, moving.b - moving.a, motion);
    return btSqrt(distance2) - moving.radius - other.radius;
}

}  // namespace engine
