/*
 * Keeps a partner list per proxy in step with Bullet's hashed pair cache, with each pair recorded
 * from both sides. Adding and removing go through the overrides here, so the lists and the cache
 * change together.
 */
#include "engine/physics/IndexedPairCache.h"

#include <algorithm>

namespace engine {

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    // Must be asked before the base call, which also returns a pair that already exists; linking
    // it again would list the partner twice.
    const bool known = findPair(a, b) != nullptr;
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
    if (pair && !known) {
        partners_[a].push_back(b);
        partners_[b].push_back(a);
    }
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
    if (findPair(a, b)) {
        Unlink(a, b);
        Unlink(b, a);
    }
    return btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    const auto found = partners_.find(proxy);
    if (found == partners_.end()) return;
    // A copy, because each removal unlinks from this very list and may erase its map entry. The
    // cleaning loop below leaves the pairs in place and needs none.
    const std::vector<btBroadphaseProxy*> partners = found->second;
    for (btBroadphaseProxy* other : partners) removeOverlappingPair(proxy, other, dispatcher);
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    const auto found = partners_.find(proxy);
    if (found == partners_.end()) return;
    for (btBroadphaseProxy* other : found->second) {
        if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
    }
}

void IndexedPairCache::Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to) {
    const auto found = partners_.find(from);
    if (found == partners_.end()) return;
    std::erase(found->second, to);
    if (found->second.empty()) partners_.erase(found);
}

}  // namespace engine
