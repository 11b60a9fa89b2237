/*
 * Files each body as moving or static and stores its index in every list inside the body, so
 * leaving a list needs no search. Add and Reclassify choose the list; static bodies also have
 * their transform watched, and a change there queues them in changed_ for the next step.
 */
#include "engine/physics/BodyRegistry.h"

namespace engine {

void BodyRegistry::Push(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot) {
    body.slots.*slot = list.size();
    list.push_back(&body);
}

void BodyRegistry::Drop(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot) {
    const std::size_t at = body.slots.*slot;
    if (at == kNone) return;
    // The last entry takes the hole: dropping A from [A, B, C] leaves [C, B] with C's slot now 0.
    list[at] = list.back();
    list[at]->slots.*slot = at;
    list.pop_back();
    // Must come last: if the body was itself the last entry, the line that renumbers the moved
    // entry has just written its slot.
    body.slots.*slot = kNone;
}

void BodyRegistry::Clear(std::vector<PhysicsBody*>& list, PhysicsBody& body, Slot slot) {
    const std::size_t at = body.slots.*slot;
    if (at == kNone) return;
    list[at] = nullptr;
    body.slots.*slot = kNone;
}

// The returned reference stays valid as all_ grows, because the vector holds pointers to the
// bodies.
PhysicsBody& BodyRegistry::Add(std::unique_ptr<PhysicsBody> owned) {
    PhysicsBody& body = *owned;
    body.slots.all = all_.size();
    all_.push_back(std::move(owned));
    Push(fresh_, body, &RegistrySlots::fresh);
    Reclassify(body);
    return body;
}

void BodyRegistry::Remove(PhysicsBody& body) {
    Drop(moving_, body, &RegistrySlots::moving);
    // Before the Drop, which resets the slot tested here.
    if (body.slots.statics != kNone) Unwatch(body);
    Drop(statics_, body, &RegistrySlots::statics);
    Clear(changed_, body, &RegistrySlots::changed);
    Clear(fresh_, body, &RegistrySlots::fresh);
    const std::size_t at = body.slots.all;
    std::swap(all_[at], all_.back());
    all_[at]->slots.all = at;
    all_.pop_back();  // destroys the body
}

void BodyRegistry::Reclassify(PhysicsBody& body) {
    const bool moves = body.MovesOrRides();
    if (moves && body.slots.moving == kNone) {
        if (body.slots.statics != kNone) Unwatch(body);
        Drop(statics_, body, &RegistrySlots::statics);
        Clear(changed_, body, &RegistrySlots::changed);
        Push(moving_, body, &RegistrySlots::moving);
    } else if (!moves && body.slots.statics == kNone) {
        Drop(moving_, body, &RegistrySlots::moving);
        Push(statics_, body, &RegistrySlots::statics);
        Watch(body);
        MarkChanged(body);
    }
}

void BodyRegistry::MarkChanged(PhysicsBody& body) {
    // The slot doubles as a flag, so several changes in one step queue a body once.
    if (body.slots.changed == kNone) Push(changed_, body, &RegistrySlots::changed);
}

void BodyRegistry::Watch(PhysicsBody& body) {
    std::vector<PhysicsBody*>& bodies = watched_[body.transform];
    // Several colliders can share a transform; the first sets the watcher and the last to leave
    // clears it.
    if (bodies.empty()) body.transform->SetWatcher(this);
    bodies.push_back(&body);
}

void BodyRegistry::Unwatch(PhysicsBody& body) {
    const auto found = watched_.find(body.transform);
    if (found == watched_.end()) return;
    std::erase(found->second, &body);
    if (!found->second.empty()) return;
    body.transform->SetWatcher(nullptr);
    watched_.erase(found);
}

void BodyRegistry::TransformChanged(Transform& transform) {
    const auto found = watched_.find(&transform);
    if (found == watched_.end()) return;
    for (PhysicsBody* body : found->second) MarkChanged(*body);
}

}  // namespace engine
