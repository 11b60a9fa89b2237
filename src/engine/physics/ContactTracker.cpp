/*
 * Turns Bullet's contact callbacks and the per-step reports of touching pairs into begin and end
 * events. The callbacks are global, so each one finds its tracker through the first body's
 * `contacts` pointer. A step runs BeginStep, then Touch or Apart for the pairs looked at, then
 * EndStep, which settles the candidates gathered in `maybeEnded_`. Pairs nobody reports on simply
 * stay touching.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

ContactTracker::ContactTracker() {
    gContactStartedCallback = Started;
    gContactEndedCallback = Ended;
}

ContactTracker::~ContactTracker() = default;

ContactTracker::Key ContactTracker::KeyOf(const PhysicsBody& a, const PhysicsBody& b) {
    const auto [low, high] = std::minmax(a.id, b.id);
    // The lower id fills the upper half, so (7, 3) and (3, 7) share one key and sorted keys run by
    // lower id, then higher.
    return (static_cast<Key>(low) << 32) | high;
}

ContactTracker* ContactTracker::OwnerOf(const btPersistentManifold& manifold) {
    const PhysicsBody* a = BulletWorld::BodyOf(manifold.getBody0());
    const PhysicsBody* b = BulletWorld::BodyOf(manifold.getBody1());
    return a && b ? a->contacts : nullptr;
}

void ContactTracker::Started(btPersistentManifold* const& manifold) {
    ContactTracker* owner = OwnerOf(*manifold);
    if (!owner || owner->liveSlot_.contains(manifold)) return;
    owner->liveSlot_[manifold] = owner->live_.size();
    owner->live_.push_back(manifold);
}

void ContactTracker::Ended(btPersistentManifold* const& manifold) {
    ContactTracker* owner = OwnerOf(*manifold);
    if (!owner) return;
    const auto found = owner->liveSlot_.find(manifold);
    if (found == owner->liveSlot_.end()) return;
    const std::size_t at = found->second;
    owner->liveSlot_.erase(found);
    owner->live_[at] = owner->live_.back();
    owner->live_.pop_back();
    // The last manifold has moved into the freed slot and needs its index rewritten. When the
    // removed one was itself last, `at` equals the new size and there is nothing to rewrite.
    if (at < owner->live_.size()) owner->liveSlot_[owner->live_[at]] = at;
    // Only a candidate: the pair may still touch through another manifold, which EndStep checks.
    owner->maybeEnded_.push_back(KeyOf(*BulletWorld::BodyOf(manifold->getBody0()),
                                       *BulletWorld::BodyOf(manifold->getBody1())));
}

void ContactTracker::BeginStep() { touchedThisStep_.clear(); }

bool ContactTracker::Touch(PhysicsBody& a, PhysicsBody& b, bool trigger) {
    const Key key = KeyOf(a, b);
    touchedThisStep_.insert(key);
    if (touching_.contains(key)) return false;
    PhysicsBody* first = a.id < b.id ? &a : &b;
    PhysicsBody* second = a.id < b.id ? &b : &a;
    touching_[key] = {first, second, trigger};
    ++pairsOf_[first];
    ++pairsOf_[second];
    return true;
}

void ContactTracker::Apart(const PhysicsBody& a, const PhysicsBody& b) { maybeEnded_.push_back(KeyOf(a, b)); }

std::vector<ContactTracker::Pair> ContactTracker::EndStep() {
    std::sort(maybeEnded_.begin(), maybeEnded_.end());
    maybeEnded_.erase(std::unique(maybeEnded_.begin(), maybeEnded_.end()), maybeEnded_.end());
    std::vector<Pair> ended;
    for (const Key key : maybeEnded_) {
        const auto found = touching_.find(key);
        // Skips pairs already forgotten or never begun, and pairs that Touch saw in this step even
        // if one of their manifolds ended.
        if (found == touching_.end() || touchedThisStep_.contains(key)) continue;
        ended.push_back(found->second);
        for (const PhysicsBody* side : {found->second.first, found->second.second}) {
            if (--pairsOf_[side] == 0) pairsOf_.erase(side);
        }
        touching_.erase(found);
    }
    maybeEnded_.clear();
    return ended;
}

void ContactTracker::Forget(const PhysicsBody& body) {
    const auto count = pairsOf_.find(&body);
    // A body without touching pairs has no count, which spares the scan over the whole map.
    if (count == pairsOf_.end()) return;
    pairsOf_.erase(count);
    std::erase_if(touching_, [this, &body](const auto& entry) {
        const Pair& pair = entry.second;
        if (pair.first != &body && pair.second != &body) return false;
        const PhysicsBody* other = pair.first == &body ? pair.second : pair.first;
        // Only the other side's count is lowered, because the leaving body's own entry is already
        // gone.
        if (--pairsOf_[other] == 0) pairsOf_.erase(other);
        return true;
    });
}

}  // namespace engine
