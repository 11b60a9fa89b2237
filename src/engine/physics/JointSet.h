#pragma once
// Private: the Bullet constraints behind the Joint components of one world. A constraint is built
// once both of its bodies are in the world, taken out before either body's Bullet object goes,
// and built again when that body is back; it is switched off while neither body is dynamic.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class Joint;
struct PhysicsBody;

class JointSet {
public:
    explicit JointSet(btDiscreteDynamicsWorld& world) : world_(world) {}
    ~JointSet();
    JointSet(const JointSet&) = delete;
    JointSet& operator=(const JointSet&) = delete;

    void Add(Joint& joint);
    void Remove(Joint& joint);
    // Before the body's Bullet object is removed or replaced.
    void Release(const PhysicsBody& body);
    // Before a step.
    void Prepare();

private:
    struct Entry {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        const PhysicsBody* own = nullptr;
        const PhysicsBody* connected = nullptr;
    };

    void Build(Entry& entry, PhysicsBody& own, PhysicsBody& connected);
    void TakeOut(Entry& entry);

    btDiscreteDynamicsWorld& world_;
    std::vector<Entry> entries_;
};

}  // namespace engine
