#pragma once
// Private: Bullet's pair cache, plus which pairs each proxy is in, so that taking a body out of
// the world visits its own pairs instead of every pair in the world.
#include <btBulletCollisionCommon.h>

#include <unordered_map>
#include <vector>

namespace engine {

class IndexedPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // The proxies that `proxy` shares a pair with.
    template <class Visit>
    void ForEachPartner(const btBroadphaseProxy* proxy, Visit visit) const {
        const auto found = partners_.find(proxy);
        if (found == partners_.end()) return;
        for (btBroadphaseProxy* other : found->second) visit(*other);
    }

private:
    void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

}  // namespace engine
