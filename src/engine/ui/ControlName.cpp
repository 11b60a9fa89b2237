/*
 * Turns a name from content into a button or key, or returns an error and leaves the output as it
 * was.
 */
#include "engine/ui/ControlName.h"

#include "engine/input/InputNames.h"

namespace engine {

ReadError ValueReader<ControlName>::Read(const ContentValue& value, ControlName& out, FieldReadContext&) {
    const std::string* name = value.AsString();
    if (!name) return ExpectedButGot("a button or key name", value);
    // Buttons are tried first, so a name that is both means the button.
    if (input_names::IsButton(*name)) {
        out.control = *name;
    } else if (const auto key = KeyCodeFromName(*name)) {
        out.control = *key;
    } else {
        return "no button or key named '" + *name + "'";
    }
    return std::nullopt;
}

}  // namespace engine
