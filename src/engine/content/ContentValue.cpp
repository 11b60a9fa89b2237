/*
 * Wraps one JSON value and converts it strictly: a value of the wrong kind gives an empty result
 * instead of a conversion or an exception. The readers use Describe to word the error.
 */
#include "engine/content/ContentValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

bool ContentValue::IsNull() const { return value_.is_null(); }

std::optional<bool> ContentValue::AsBool() const {
    if (!value_.is_boolean()) return std::nullopt;
    return value_.get<bool>();
}

std::optional<std::int64_t> ContentValue::AsInteger() const {
    // The library counts unsigned numbers as integers too, so they are left to the next branch,
    // where the upper range is checked.
    if (value_.is_number_integer() && !value_.is_number_unsigned()) return value_.get<std::int64_t>();
    if (value_.is_number_unsigned()) {
        const auto value = value_.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (value_.is_number_float()) {
        const double value = value_.get<double>();
        // 2^63 itself does not fit, so the upper bound is exclusive.
        constexpr double kLimit = 9223372036854775808.0;
        // 3.0 passes and 3.5 fails on trunc. NaN fails because it differs from itself, and
        // infinity fails the range test. Without these checks the cast would be undefined.
        if (std::trunc(value) != value || value < -kLimit || value >= kLimit) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

std::optional<double> ContentValue::AsNumber() const {
    if (!value_.is_number()) return std::nullopt;
    return value_.get<double>();
}

// Null when the value is no text; otherwise it points into the JSON document and lives no longer
// than that.
const std::string* ContentValue::AsString() const { return value_.get_ptr<const std::string*>(); }

std::optional<std::size_t> ContentValue::ListSize() const {
    if (!value_.is_array()) return std::nullopt;
    return value_.size();
}

// The value must be a list and the index below ListSize, or at() throws.
ContentValue ContentValue::operator[](std::size_t index) const { return ContentValue(value_.at(index)); }

std::string ContentValue::Describe() const {
    switch (value_.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list of " + std::to_string(value_.size());
        case nlohmann::json::value_t::object: return "an object";
        // Signed, unsigned and floating numbers all land here, printed as written by dump.
        default: return value_.is_number() ? "the number " + value_.dump() : "an unreadable value";
    }
}

}  // namespace engine
