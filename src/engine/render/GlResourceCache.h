#pragma once
// Private to the OpenGL backend: GPU copies of CPU resources by id, dropped once they go unused
// for a while (their owners were destroyed, or stopped drawing).
#include <cstdint>
#include <iterator>
#include <unordered_map>

namespace engine {

template <class Resource>
class GlResourceCache {
public:
    // The entry for `id`, made empty on first use; marks it used in `frame`.
    Resource& Use(std::uint64_t id, long frame) {
        Slot& slot = slots_[id];
        slot.lastUsed = frame;
        return slot.resource;
    }
    void DropUnusedSince(long frame) {
        for (auto it = slots_.begin(); it != slots_.end();) {
            it = it->second.lastUsed < frame ? slots_.erase(it) : std::next(it);
        }
    }
    std::size_t size() const { return slots_.size(); }

private:
    struct Slot {
        Resource resource;
        long lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Slot> slots_;
};

}  // namespace engine
