#include "game/UnstuckButton.h"

#include <functional>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/Scene.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"

namespace kurokumo {

void UnstuckButton::Describe(engine::FieldList<UnstuckButton>& fields) { fields.field("button", &UnstuckButton::button); }

UnstuckButton::UnstuckButton() {
    // Either watchdog's report shows it: the climb's and the animation's count the same phase,
    // but a jump onto a climbing area is a wall jump only to the climb.
    AcceptMessage("DisplayButton", std::function<void(const std::string&)>([this](const std::string&) { Show(true); }));
    RegisterCall("Reset", [this] { Reset(); });
}

void UnstuckButton::Start() {
    if (engine::GameObject* hero = scene().FindWithTag("Player")) {
        anim = hero->GetComponent<HeroAnim>();
        climb = hero->GetComponent<HeroClimb>();
    }
    Show(false);
}

void UnstuckButton::Reset() {
    if (anim) anim->ResetNinja();
    if (climb) climb->resetNinjaClimb();
    Show(false);
}

void UnstuckButton::Show(bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace kurokumo
