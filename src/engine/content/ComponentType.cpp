/*
 * Holds what a component class offers to content files: its fields by name, its rules in order,
 * and a sample instance that answers questions about the class without a scene.
 */
#include "engine/content/ComponentType.h"

#include <cassert>

#include "engine/core/Component.h"

namespace engine {

ComponentType::ComponentType(std::string name, Adder add, std::unique_ptr<Component> sample)
    : name_(std::move(name)), add_(std::move(add)), sample_(std::move(sample)) {}

// Defined here because the header only forward-declares Component, and destroying the sample needs
// the complete class.
ComponentType::~ComponentType() = default;

void ComponentType::AddField(std::string name, std::unique_ptr<FieldBinder> binder) {
    [[maybe_unused]] const bool added = fields_.emplace(std::move(name), std::move(binder)).second;
    assert(added && "a field is declared once");
}

const FieldBinder* ComponentType::FindField(std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : found->second.get();
}

// The field must be added first; its name is what Check reports when the rule breaks.
void ComponentType::AddCheck(std::string field, Rule rule) {
    assert(fields_.contains(field) && "a rule belongs to a declared field");
    rules_.push_back({std::move(field), std::move(rule)});
}

std::optional<FieldFault> ComponentType::Check(const Component& component) const {
    for (const FieldRule& rule : rules_) {
        if (auto broken = rule.rule(component)) return FieldFault{rule.field, std::move(*broken)};
    }
    return std::nullopt;
}

// The sample answers for the whole class, so no object has to be built.
bool ComponentType::Offers(std::string_view call) const { return sample_->HasCall(call); }

}  // namespace engine
