/*
 * Reads a handler from content and calls it by name. Reading stores only the method and requests
 * the object, which FillReferences supplies later.
 */
#include "engine/ui/ClickTarget.h"

namespace engine {

void ClickTarget::Invoke() const {
    GameObject* target = object.get();
    // An unset or vanished object makes the click do nothing.
    if (!target) return;
    for (const auto& component : target->components()) {
        if (component->HasCall(method)) component->CallByName(method);
    }
}

ReadError ValueReader<ClickTarget>::Read(const ContentValue& value, ClickTarget& out, FieldReadContext& context) {
    out = {};
    if (value.IsNull()) {
        // Null adds an empty reference too, so each successful read adds one, matching the one
        // FillReferences takes.
        context.AddReference({});
        return std::nullopt;
    }
    const auto size = value.ListSize();
    const std::string* path = size == 2 ? value[0].AsString() : nullptr;
    const std::string* method = size == 2 ? value[1].AsString() : nullptr;
    if (!path || !method || path->empty() || method->empty()) {
        return ExpectedButGot("an object path and a method name, [\"Object\", \"method\"], or null", value);
    }
    ReferenceRequest request{*path};
    request.call = *method;
    context.AddReference(std::move(request));
    out.method = *method;
    return std::nullopt;
}

}  // namespace engine
