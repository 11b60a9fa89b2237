/*
 * Damage arrives as an "ApplyDamage" message, which adds to the running totals and starts a flash
 * timer; Update counts that timer down and puts back the colour Start saved.
 */
#include "combat/PracticeDummy.h"

#include <functional>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace kurokumo {

PracticeDummy::PracticeDummy() {
    AcceptMessage("ApplyDamage", std::function<void(float)>([this](float amount) { ApplyDamage(amount); }));
}

void PracticeDummy::Describe(engine::FieldList<PracticeDummy>& fields) {
    fields.field("flashTime", &PracticeDummy::flashTime)
        .field("flashColor", &PracticeDummy::flashColor);
}

void PracticeDummy::Start() {
    body = gameObject().GetComponent<engine::MeshRenderer>();
    // Saved once here and not at each hit, or a hit during a flash would store the flash colour as
    // the resting one.
    if (body) restColor_ = body->material.color;
}

void PracticeDummy::ApplyDamage(float amount) {
    ++hits_;
    damageTaken_ += amount;
    engine::Log::Info(gameObject().name() + " takes " + std::to_string(amount) + " (hit " + std::to_string(hits_) +
                      ", " + std::to_string(damageTaken_) + " in all)");
    // Restarts the timer, not adds to it: at 0.15 s, hits at 0 and 0.1 s end the flash near 0.25
    // s.
    flashLeft_ = flashTime;
    if (body) body->material.color = flashColor;
}

void PracticeDummy::Update() {
    if (flashLeft_ <= 0.0f) return;
    flashLeft_ -= time().deltaTime;
    if (flashLeft_ <= 0.0f && body) body->material.color = restColor_;
}

}  // namespace kurokumo
