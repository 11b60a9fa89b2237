#pragma once
// Keeps the hero in the level: once he leaves its box (runs off an edge and falls below the
// world, or is flung past a side), he is put back where he stood when the level began, at rest.
// The box is axis-aligned around this object's position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class LevelBounds : public engine::Component {
public:
    engine::Ref<engine::Transform> hero;  // kept in the box
    engine::Vec3 center{0.0f};             // m, offset of the box from this object
    engine::Vec3 size{200.0f};             // m, edge lengths of the box

    void FixedUpdate() override;
    void LateUpdate() override;

    static void Describe(engine::FieldList<LevelBounds>& fields);

private:
    bool Contains(const engine::Vec3& point) const;
    void PutBack();

    engine::Vec3 startPosition_{0.0f};
    engine::Quat startRotation_ = engine::kIdentity;
    bool started_ = false;
};

}  // namespace kurokumo
