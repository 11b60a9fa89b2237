#pragma once
// The scene's components grouped by the types that have been asked for, each list in creation
// order. A list is built by one scan on the first query for its type and kept up to date after,
// so asking again costs only the matching components, not a cast per component in the scene.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    struct Entry {
        Component* component;
        void* match;  // the component as the queried type (may be a cross-cast)
    };

    template <class T>
    const std::vector<Entry>& Of(const std::vector<Component*>& all) {
        const std::size_t slot = SlotOf<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        if (!lists_[slot]) {
            lists_[slot] = std::make_unique<List>(List{&CastTo<T>, {}});
            for (Component* component : all) lists_[slot]->Offer(*component);
        }
        return lists_[slot]->entries;
    }
    void Add(Component& component);
    template <class Removed>
    void EraseIf(Removed removed) {
        for (auto& list : lists_) {
            if (list) std::erase_if(list->entries, [&](const Entry& e) { return removed(e.component); });
        }
    }

private:
    struct List {
        void* (*cast)(Component&);
        std::vector<Entry> entries;
        void Offer(Component& component);
    };
    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    // Lists live behind pointers: a visit may ask for a new type while another list is walked.
    std::vector<std::unique_ptr<List>> lists_;
};

}  // namespace engine
