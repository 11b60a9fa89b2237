/*
 * Filters each trigger contact by tag, works out who receives the damage and sends it as a
 * message, so the weapon need not know the receiver's type.
 */
#include "combat/SwordCollision.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace kurokumo {

namespace {

constexpr const char* kHeroBonesTag = "PlayerBones";
constexpr const char* kHeroTag = "Player";

}  // namespace

void SwordCollision::Describe(engine::FieldList<SwordCollision>& fields) {
    fields.field("damage", &SwordCollision::damage).field("tag", &SwordCollision::tag);
}

void SwordCollision::OnTriggerEnter(engine::Collider& other) {
    // A blade cuts bodies; sweeping through a trigger volume (an enemy's notice range) is no hit.
    if (other.isTrigger) return;
    engine::GameObject& struck = other.gameObject();
    if (!struck.CompareTag(tag)) return;
    engine::Log::Info("sword hits " + struck.name());
    engine::GameObject* receiver = &struck;
    // A bone is not the object that takes the damage, so the hero is looked up by his own tag; if
    // he is not found, the hit is logged but deals nothing.
    if (struck.CompareTag(kHeroBonesTag)) receiver = scene().FindWithTag(kHeroTag);
    if (receiver) receiver->SendMessage("ApplyDamage", damage);
}

}  // namespace kurokumo
