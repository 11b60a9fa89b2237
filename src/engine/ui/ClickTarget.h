#pragma once
// A method that a widget calls on a scene object, named in content as ["GameManager", "btn_Play"]:
// the object's path in the same file and the name of a call that one of its components
// registers. Both are checked when the file is read, so a misspelt handler fails the load.
#include <string>

#include "engine/content/ValueReaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

struct ClickTarget {
    Ref<GameObject> object;
    std::string method;

    // Calls the method on every component of the object that offers it.
    void Invoke() const;
};

template <>
struct ValueReader<ClickTarget> {
    static ReadError Read(const ContentValue& value, ClickTarget& out, FieldReadContext& context);
};

template <>
inline constexpr bool kHoldsReferences<ClickTarget> = true;

inline void FillReferences(ClickTarget& target, TargetCursor& targets) { FillReferences(target.object, targets); }

}  // namespace engine
