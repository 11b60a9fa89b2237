#include "enemies/NinjaAI.h"

#include "enemies/EnemyNinjaFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace kurokumo {

void NinjaAI::Describe(engine::FieldList<NinjaAI>& fields) {
    DescribeShared(fields);
    fields.field("FireToCreat", &NinjaAI::FireToCreat).field("creatOther", &NinjaAI::creatOther);
}

void NinjaAI::OnTriggerEnter(engine::Collider& other) {
    // Its own body and blade stand inside its volume from the start; they enter nothing.
    if (other.gameObject().GetComponentInParent<NinjaAI>() == this) return;
    engine::Log::Info("Script Ninga AI");
    if (other.gameObject().CompareTag("Player")) isfollow = true;
}

void NinjaAI::OnDeathBegins() {
    if (creatOther && FireToCreat) FireToCreat->SetActive(true);
}

}  // namespace kurokumo
