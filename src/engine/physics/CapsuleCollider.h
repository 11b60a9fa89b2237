#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0.0f};     // m, local
    float radius = 0.5f;   // m
    float height = 2.0f;   // m, end to end, caps included
    int direction = 1;     // axis: 0 = x, 1 = y, 2 = z

    ColliderShape shape() const override;
    static void Describe(FieldList<CapsuleCollider>& fields);
};

}  // namespace engine
