#pragma once
// An object that removes itself a while after it is switched on (effects, debris).
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class TimeKiller : public engine::Component {
public:
    float lifeTime = 1.0f;  // s after each enabling

    void OnEnable() override;

    static void Describe(engine::FieldList<TimeKiller>& fields);
};

}  // namespace kurokumo
