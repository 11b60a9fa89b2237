/*
 * Numbers queried types program-wide and offers new components to the lists already built.
 */
#include "engine/core/ComponentIndex.h"

namespace engine {

std::size_t ComponentIndex::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void ComponentIndex::List::Offer(Component& component) {
    // A failed cast gives null, so entries hold matches only.
    if (void* match = cast(component)) entries.push_back({&component, match});
}

void ComponentIndex::Add(Component& component) {
    for (auto& list : lists_) {
        if (list) list->Offer(component);
    }
}

}  // namespace engine
