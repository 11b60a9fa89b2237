/*
 * Hands a sphere collider's local centre and radius on as a ColliderShape, and lists both after
 * the shared collider fields.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/FieldList.h"

namespace engine {

ColliderShape SphereCollider::shape() const { return ColliderShape::Sphere(center, radius); }

void SphereCollider::Describe(FieldList<SphereCollider>& fields) {
    DescribeCollider(fields);
    fields.field("center", &SphereCollider::center).field("radius", &SphereCollider::radius).positive();
}

}  // namespace engine
