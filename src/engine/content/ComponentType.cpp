#include "engine/content/ComponentType.h"

#include <cassert>

#include "engine/core/Component.h"

namespace engine {

ComponentType::ComponentType(std::string name, Adder add, std::unique_ptr<Component> sample)
    : name_(std::move(name)), add_(std::move(add)), sample_(std::move(sample)) {}

ComponentType::~ComponentType() = default;

void ComponentType::AddField(std::string name, std::unique_ptr<FieldBinder> binder) {
    [[maybe_unused]] const bool added = fields_.emplace(std::move(name), std::move(binder)).second;
    assert(added && "a field is declared once");
}

const FieldBinder* ComponentType::FindField(std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : found->second.get();
}

bool ComponentType::Offers(std::string_view call) const { return sample_->HasCall(call); }

}  // namespace engine
