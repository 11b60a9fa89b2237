#pragma once
// Private: every body of a world, kept so that adding and removing one costs the same however
// many there are, with the short lists that a step walks instead of all of them: the bodies that
// move (rigid bodies, controllers, riders), the static colliders whose transform changed, and
// the bodies made since the last step.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class BodyRegistry : public Transform::Watcher {
public:
    BodyRegistry() = default;
    BodyRegistry(const BodyRegistry&) = delete;
    BodyRegistry& operator=(const BodyRegistry&) = delete;

    PhysicsBody& Add(std::unique_ptr<PhysicsBody> body);
    void Remove(PhysicsBody& body);
    // After a body started or stopped riding on a rigid body.
    void Reclassify(PhysicsBody& body);

    bool empty() const { return all_.empty(); }
    PhysicsBody& any() const { return *all_.back(); }
    const std::vector<PhysicsBody*>& moving() const { return moving_; }

    // Static colliders whose transform changed (or that are new) since the last call, followed
    // by the next `inTurn` static colliders in a round, so that a field changed on one is seen in
    // time without walking all of them every step.
    template <class Visit>
    void TakeChangedStatics(std::size_t inTurn, Visit visit);
    // Bodies made since the last call.
    template <class Visit>
    void TakeFresh(Visit visit);

    // A static collider to look at in the next step.
    void MarkChanged(PhysicsBody& body);
    void TransformChanged(Transform& transform) override;

private:
    static constexpr std::size_t kNone = RegistrySlots::kNone;

    using Slot = std::size_t RegistrySlots::*;
    static void Push(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot);
    // Out of a list that is walked in any order: the last entry fills the hole.
    static void Drop(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot);
    // Out of a list that is walked in order: the entry is cleared.
    static void Clear(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot);
    // Empties an ordered list, visiting what is left in it.
    template <class Visit>
    static void Drain(std::vector<PhysicsBody*>& list, Slot slot, Visit visit);
    void Watch(PhysicsBody& body);
    void Unwatch(PhysicsBody& body);

    std::vector<std::unique_ptr<PhysicsBody>> all_;
    std::vector<PhysicsBody*> moving_;
    std::vector<PhysicsBody*> statics_;
    std::vector<PhysicsBody*> changed_;  // removed entries are null
    std::vector<PhysicsBody*> fresh_;    // removed entries are null
    std::unordered_map<const Transform*, std::vector<PhysicsBody*>> watched_;
    std::size_t turn_ = 0;
};

template <class Visit>
void BodyRegistry::Drain(std::vector<PhysicsBody*>& list, Slot slot, Visit visit) {
    std::vector<PhysicsBody*> taken;
    taken.swap(list);
    for (PhysicsBody* body : taken) {
        if (!body) continue;
        body->slots.*slot = kNone;
        visit(*body);
    }
}

template <class Visit>
void BodyRegistry::TakeChangedStatics(std::size_t inTurn, Visit visit) {
    Drain(changed_, &RegistrySlots::changed, visit);
    for (std::size_t i = 0; i < inTurn && i < statics_.size(); ++i) {
        turn_ = (turn_ + 1) % statics_.size();
        visit(*statics_[turn_]);
    }
}

template <class Visit>
void BodyRegistry::TakeFresh(Visit visit) {
    Drain(fresh_, &RegistrySlots::fresh, visit);
}

}  // namespace engine
