/*
 * Builds the capsule shape from its unscaled local fields and describes them after the common
 * collider ones; radius and height must be positive, while direction carries no such mark here.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/FieldList.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const { return ColliderShape::Capsule(center, radius, height, direction); }

void CapsuleCollider::Describe(FieldList<CapsuleCollider>& fields) {
    DescribeCollider(fields);
    fields.field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .positive()
        .field("height", &CapsuleCollider::height)
        .positive()
        .field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
