#pragma once
// Private: which pairs of bodies touch, so that each pair is announced once when it begins and
// once when it ends. Bullet tells it which contact manifolds hold points; a step looks only at
// those in which something is awake, and a pair whose manifold went away has ended.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

struct PhysicsBody;

class ContactTracker {
public:
    struct Pair {
        PhysicsBody* first = nullptr;   // the lower id
        PhysicsBody* second = nullptr;
        bool trigger = false;
    };

    ContactTracker();
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // The manifolds with points in which at least one side is awake, in the order they got points.
    template <class Visit>
    void ForEachChangedManifold(Visit visit) const;

    void BeginStep();
    // Records that the two touch in this step; true when they did not before.
    bool Touch(PhysicsBody& a, PhysicsBody& b, bool trigger);
    // Records that the two were looked at and do not touch.
    void Apart(const PhysicsBody& a, const PhysicsBody& b);
    // The pairs that touched before but not any more, in id order.
    std::vector<Pair> EndStep();
    // A body left the world: its pairs end silently.
    void Forget(const PhysicsBody& body);

private:
    using Key = std::uint64_t;
    static Key KeyOf(const PhysicsBody& a, const PhysicsBody& b);
    static void Started(btPersistentManifold* const& manifold);
    static void Ended(btPersistentManifold* const& manifold);
    static ContactTracker* OwnerOf(const btPersistentManifold& manifold);

    std::unordered_map<Key, Pair> touching_;
    std::unordered_map<const PhysicsBody*, int> pairsOf_;  // touching pairs per body
    std::unordered_set<Key> touchedThisStep_;
    std::vector<Key> maybeEnded_;
    std::vector<btPersistentManifold*> live_;
    std::unordered_map<const btPersistentManifold*, std::size_t> liveSlot_;
};

template <class Visit>
void ContactTracker::ForEachChangedManifold(Visit visit) const {
    for (btPersistentManifold* manifold : live_) {
        if (manifold->getBody0()->isActive() || manifold->getBody1()->isActive()) visit(*manifold);
    }
}

}  // namespace engine
