/*
 * Defines the template that EnemyNinja.h only declares, so a source file that describes a concrete
 * ninja includes this one to have it instantiated.
 */
#pragma once
// The scene fields both kinds of enemy ninja declare.
#include "enemies/EnemyNinja.h"
#include "engine/content/FieldList.h"

namespace kurokumo {

// The pointers name EnemyNinja members while the list is of T, so T must derive from EnemyNinja.
// State that changes in play, such as isAlive or moveDirection, is not listed.
template <class T>
void EnemyNinja::DescribeShared(engine::FieldList<T>& fields) {
    fields.field("bloodHit", &EnemyNinja::bloodHit)
        .field("bloodDead", &EnemyNinja::bloodDead)
        .field("bloodPos", &EnemyNinja::bloodPos)
        .field("maxForwardSpeed", &EnemyNinja::maxForwardSpeed)
        .field("gravity", &EnemyNinja::gravity)
        .field("targetArroundPlayer", &EnemyNinja::targetArroundPlayer)
        .field("remainDifference", &EnemyNinja::remainDifference)
        .field("idle", &EnemyNinja::idle)
        .field("death", &EnemyNinja::death)
        .field("Run", &EnemyNinja::Run)
        .field("attacks", &EnemyNinja::attacks)
        .field("getHit", &EnemyNinja::getHit)
        .field("health", &EnemyNinja::health)
        .field("attackRange", &EnemyNinja::attackRange)
        .field("speed", &EnemyNinja::speed);
}

}  // namespace kurokumo
