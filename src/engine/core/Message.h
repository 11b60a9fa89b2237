#pragma once
// Named messages: a call by name with at most one float or text argument.
#include <functional>
#include <string>
#include <variant>

namespace engine {

using MessageArg = std::variant<std::monostate, float, std::string>;
using MessageHandler = std::function<void(const MessageArg&)>;

}  // namespace engine
