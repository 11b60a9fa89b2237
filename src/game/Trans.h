#pragma once
// Keeps its object at the height of a surface, wherever that goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class Trans : public engine::Component {
public:
    engine::Ref<engine::Transform> plane;  // the surface followed

    void Update() override;

    static void Describe(engine::FieldList<Trans>& fields);
};

}  // namespace kurokumo
