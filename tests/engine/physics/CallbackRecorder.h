/*
 * Add it to an object under test, let the physics run, then read the public fields, which hold
 * running counts and the details of the latest callback.
 */
#pragma once
// Counts the contact and trigger callbacks its object receives and keeps what the last ones said.
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine::test {

class CallbackRecorder : public Component {
public:
    int collisions = 0;
    int triggerEnters = 0;
    int triggerExits = 0;
    // Shared by collisions and triggers, so it names whichever came last.
    std::string lastOther;
    Vec3 relativeVelocity{0.0f};
    ContactPoint firstContact;
    int contactCount = 0;
    bool destroySelfOnContact = false;

    void OnCollisionEnter(const Collision& collision) override {
        ++collisions;
        lastOther = collision.gameObject->name();
        relativeVelocity = collision.relativeVelocity;
        contactCount = static_cast<int>(collision.contacts.size());
        // With no contacts the earlier point stays, so check contactCount first.
        if (!collision.contacts.empty()) firstContact = collision.contacts.front();
        // Comes after the recording.
        if (destroySelfOnContact) Destroy(gameObject());
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        lastOther = other.gameObject().name();
        if (destroySelfOnContact) Destroy(gameObject());
    }
    void OnTriggerExit(Collider& other) override {
        ++triggerExits;
        lastOther = other.gameObject().name();
    }
};

}  // namespace engine::test
