/*
 * Builds the box shape from the unscaled local center and edge lengths, and describes both as
 * fields after the common collider ones.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldList.h"

namespace engine {

ColliderShape BoxCollider::shape() const { return ColliderShape::Box(center, size); }

void BoxCollider::Describe(FieldList<BoxCollider>& fields) {
    DescribeCollider(fields);
    fields.field("center", &BoxCollider::center).field("size", &BoxCollider::size).positive();
}

}  // namespace engine
