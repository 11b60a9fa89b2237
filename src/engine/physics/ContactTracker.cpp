#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/PhysicsBody.h"

namespace engine {

std::uint64_t ContactTracker::KeyOf(const PhysicsBody& a, const PhysicsBody& b) {
    const auto [low, high] = std::minmax(a.id, b.id);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

void ContactTracker::BeginStep() { current_.clear(); }

bool ContactTracker::Touch(PhysicsBody& a, PhysicsBody& b, bool trigger) {
    const std::uint64_t key = KeyOf(a, b);
    PhysicsBody* first = a.id < b.id ? &a : &b;
    PhysicsBody* second = a.id < b.id ? &b : &a;
    current_[key] = {first, second, trigger};
    return !previous_.contains(key);
}

std::vector<ContactTracker::Pair> ContactTracker::EndStep() {
    std::vector<std::pair<std::uint64_t, Pair>> ended;
    for (const auto& entry : previous_) {
        if (!current_.contains(entry.first)) ended.push_back(entry);
    }
    std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    previous_.swap(current_);
    current_.clear();
    std::vector<Pair> pairs;
    pairs.reserve(ended.size());
    for (const auto& entry : ended) pairs.push_back(entry.second);
    return pairs;
}

void ContactTracker::Forget(const PhysicsBody& body) {
    const auto involves = [&body](const auto& entry) {
        return entry.second.first == &body || entry.second.second == &body;
    };
    std::erase_if(previous_, involves);
    std::erase_if(current_, involves);
}

}  // namespace engine
