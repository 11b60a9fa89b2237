/*
 * Trigger contacts with water-layer colliders go through a shared tally, and when it answers true
 * a coroutine switches the blur and glow one frame later. Start must find all the parts first, as
 * it also sets up the sphere and body that make those contacts.
 */
#include "camera/UnderWaterFX.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Blur.h"
#include "engine/render/Glow.h"

namespace kurokumo {

void UnderWaterFX::Start() {
    engine::GameObject& self = gameObject();
    bE = self.GetComponent<engine::Blur>();
    gE = self.GetComponent<engine::Glow>();
    sC = self.GetComponent<engine::SphereCollider>();
    auto* body = self.GetComponent<engine::Rigidbody>();
    std::string missing;
    const auto need = [&missing](bool present, const char* part) {
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(part);
    };
    need(bE != nullptr, "Blur");
    need(gE != nullptr, "Glow");
    need(sC != nullptr, "SphereCollider");
    need(body != nullptr, "Rigidbody");
    // All four parts are checked before this test, so one log entry names everything absent, such
    // as "Blur, Rigidbody".
    if (!missing.empty()) {
        engine::Log::Error("UnderWaterFX on '" + self.name() + "' needs on the same object: " + missing);
        SetEnabled(false);
        return;
    }
    bE->SetEnabled(false);
    gE->SetEnabled(false);
    gE->glowIntensity = 0.0f;
    sC->radius = sphereRadius;
    sC->isTrigger = true;
    body->isKinematic = true;
    self.SetLayer(waterLayer);
}

void UnderWaterFX::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == waterLayer && water.Enter(other)) StartCoroutine(On());
}

void UnderWaterFX::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().layer() == waterLayer && water.Leave(other)) StartCoroutine(Off());
}

engine::Coroutine UnderWaterFX::On() {
    co_await engine::NextFrame{};
    // The references are tested after the wait, since a part may have gone in that frame. The
    // blur's enabled flag stands for the whole effect, so a second call finds it on and does
    // nothing.
    if (!bE || !gE || bE->enabled()) co_return;
    bE->SetEnabled(true);
    if (!gE->enabled()) gE->SetEnabled(true);
}

engine::Coroutine UnderWaterFX::Off() {
    co_await engine::NextFrame{};
    if (!bE || !gE || !bE->enabled()) co_return;
    bE->SetEnabled(false);
    if (gE->enabled()) gE->SetEnabled(false);
}

}  // namespace kurokumo
