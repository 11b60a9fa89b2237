#pragma once
// One value of a content file (a number, a text, a list, ...) as the field readers see it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ContentValue {
public:
    explicit ContentValue(const nlohmann::json& value) : value_(value) {}

    bool IsNull() const;
    std::optional<bool> AsBool() const;
    // Whole numbers only (3 and 3.0, not 3.5).
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const;
    // Element count when the value is a list.
    std::optional<std::size_t> ListSize() const;
    ContentValue operator[](std::size_t index) const;
    // "a number", "a text", "a list of 2", ... for error texts.
    std::string Describe() const;

private:
    const nlohmann::json& value_;
};

}  // namespace engine
