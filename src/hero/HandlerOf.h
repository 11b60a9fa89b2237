#pragma once
// Binds a component's method as an event handler. Hero events are never unsubscribed, so the
// handler holds a weak reference and does nothing once its component is gone.
#include "engine/core/Ref.h"

namespace kurokumo {

template <class C, class... Args>
auto HandlerOf(C& component, void (C::*method)(Args...)) {
    return [target = engine::Ref<C>(component), method](Args... args) {
        if (C* alive = target.get()) (alive->*method)(args...);
    };
}

}  // namespace kurokumo
