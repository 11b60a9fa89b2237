#pragma once
// The targets of one level: it is won once every one of their scene objects is gone. In a file it
// is written as the list of the targets' paths.
#include <vector>

#include "engine/content/ValueReaders.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kurokumo {

struct levelStuff {
    std::vector<engine::Ref<engine::Transform>> transforms;

    bool anyLeft() const {
        for (const auto& target : transforms) {
            if (target) return true;
        }
        return false;
    }
};

inline void FillReferences(levelStuff& stuff, engine::TargetCursor& targets) {
    engine::FillReferences(stuff.transforms, targets);
}

}  // namespace kurokumo

namespace engine {

template <>
struct ValueReader<kurokumo::levelStuff> {
    static ReadError Read(const ContentValue& value, kurokumo::levelStuff& out, FieldReadContext& context) {
        return ReadValue(value, out.transforms, context);
    }
};

template <>
inline constexpr bool kHoldsReferences<kurokumo::levelStuff> = true;

}  // namespace engine
