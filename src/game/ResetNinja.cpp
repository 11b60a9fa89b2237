/*
 * Gathers two stuck reports, which arrive as one message with different strings, and enables the
 * button once both flags are set. The constructor registers the message and the calls by name;
 * DisableButton takes the button back.
 */
#include "game/ResetNinja.h"

#include <functional>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"

namespace kurokumo {

ResetNinja::ResetNinja() {
    AcceptMessage("DisplayButton", std::function<void(const std::string&)>([this](const std::string& report) {
        DisplayButton(report);
    }));
    RegisterCall("Reset", [this] { Reset(); });
    RegisterCall("DisableButton", [this] { DisableButton(); });
}

void ResetNinja::Describe(engine::FieldList<ResetNinja>& fields) {
    fields.field("anim", &ResetNinja::anim).field("climb", &ResetNinja::climb).field("text", &ResetNinja::text);
}

void ResetNinja::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->interactable = false;
}

void ResetNinja::DisplayButton(const std::string& report) {
    // A flag stays set until DisableButton, so the order doesn't matter, and a repeated report
    // can't stand in for the other one.
    if (report == kAnimReport) a = true;
    if (report == kClimbReport) b = true;
    if (a && b) Show(true);
}

void ResetNinja::DisableButton() {
    Show(false);
    // With both flags cleared, the next showing needs two new reports.
    a = false;
    b = false;
}

void ResetNinja::Reset() {
    if (anim) anim->ResetNinja();
    if (climb) climb->resetNinjaClimb();
}

void ResetNinja::Show(bool shown) {
    if (button) button->interactable = shown;
    if (text) text->SetEnabled(shown);
}

}  // namespace kurokumo
