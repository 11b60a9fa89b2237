#pragma once
// What a component cannot work without, checked at the top of its steps. The first step that
// finds one of them gone (destroyed while the game runs) switches the component off with one
// error line naming what it lost, so no step of it reaches through a null reference.
//
//   void HeroMotor::FixedUpdate() {
//       if (!engine::StillHolds(*this, {{"its Rigidbody", rb}})) return;
#include <initializer_list>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Component;

struct Held {
    template <class T>
    Held(std::string_view what, const Ref<T>& ref) : what(what), present(ref != nullptr) {}

    std::string_view what;  // "its Rigidbody", in the error line
    bool present;
};

// False, once `self` is switched off, when anything in `held` is gone.
bool StillHolds(Component& self, std::initializer_list<Held> held);

}  // namespace engine
