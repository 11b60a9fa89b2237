#pragma once
// A water surface's wave settings holder; the waves themselves are drawn elsewhere, so it does
// nothing.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class GerstnerDisplace : public engine::Component {
public:
    static void Describe(engine::FieldList<GerstnerDisplace>& fields);
};

}  // namespace kurokumo
