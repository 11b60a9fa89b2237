#pragma once
// Hands out the objects a field's references resolved to, in the order the field read them.
#include <cstddef>
#include <span>

namespace engine {

class GameObject;

class TargetCursor {
public:
    explicit TargetCursor(std::span<GameObject* const> targets) : targets_(targets) {}
    // Null for a reference written as null.
    GameObject* Next() { return next_ < targets_.size() ? targets_[next_++] : nullptr; }

private:
    std::span<GameObject* const> targets_;
    std::size_t next_ = 0;
};

}  // namespace engine
