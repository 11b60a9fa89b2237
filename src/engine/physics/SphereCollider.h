/*
 * A collider defined by a centre and a radius, which shape() turns into a ColliderShape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};     // m, local
    float radius = 0.5f;   // m

    ColliderShape shape() const override;
    static void Describe(FieldList<SphereCollider>& fields);
};

}  // namespace engine
