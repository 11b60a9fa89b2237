/*
 * Decides visibility from the pointer service's state at the moment of the call.
 */
#include "engine/ui/TouchControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Pointers.h"

namespace engine {

bool TouchControls::shown() const {
    const Pointers& pointers = engine().Service<Pointers>();
    return pointers.touchLast() || pointers.fingersDown() > 0;
}

}  // namespace engine
