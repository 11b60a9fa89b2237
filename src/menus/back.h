#pragma once
// A close button for a hint picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
}  // namespace engine

namespace kurokumo {

class back : public engine::Component {
public:
    engine::Ref<engine::GameObject> hintImage;

    back();
    void Back();

    static void Describe(engine::FieldList<back>& fields);
};

}  // namespace kurokumo
