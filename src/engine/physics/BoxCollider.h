#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};  // m, local
    Vec3 size{1.0f};    // m, local edge lengths

    ColliderShape shape() const override;
    static void Describe(FieldList<BoxCollider>& fields);
};

}  // namespace engine
