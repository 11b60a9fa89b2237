#pragma once
// Private: which pairs of bodies touch, step by step, so that each pair is announced once when it
// begins and once when it ends.
#include <cstdint>
#include <unordered_map>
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

    void BeginStep();
    // Records that the two touch in this step; true when they did not in the last one.
    bool Touch(PhysicsBody& a, PhysicsBody& b, bool trigger);
    // The pairs that touched in the last step but not in this one, in id order.
    std::vector<Pair> EndStep();
    // A body left the world: its pairs end silently.
    void Forget(const PhysicsBody& body);

private:
    static std::uint64_t KeyOf(const PhysicsBody& a, const PhysicsBody& b);
    std::unordered_map<std::uint64_t, Pair> previous_;
    std::unordered_map<std::uint64_t, Pair> current_;
};

}  // namespace engine
