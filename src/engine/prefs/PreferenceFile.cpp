#include "engine/prefs/PreferenceFile.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/prefs/Utf8.h"

namespace engine {
namespace {

// Floats are held as 32-bit values end to end, so the file shows their shortest form ("0.1").
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Walks the text and counts what the parser has consumed. A number whose event comes after the
// whole text was consumed ran to the end of the text, so it may have lost digits.
class CountingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, std::size_t* consumed) : at_(at), consumed_(consumed) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*consumed_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_;
    std::size_t* consumed_;
};

template <class Integer>
std::optional<PreferenceValue> IntValue(Integer value) {
    using Limits = std::numeric_limits<int>;
    if (std::cmp_less(value, Limits::min()) || std::cmp_greater(value, Limits::max())) return std::nullopt;
    return PreferenceValue{static_cast<int>(value)};
}

// Collects the members of the file's top-level object. A member counts once the text after its
// value shows that the value ended: a number cut off by the end of the text may have lost digits.
class EntryCollector final : public nlohmann::json_sax<Json> {
  public:
    EntryCollector(std::string_view text, const std::size_t& consumed) : text_(text), consumed_(consumed) {}

    ParsedPreferenceFile Take() { return {std::move(values_), std::move(problem_)}; }

    bool null() override { return Scalar(std::nullopt); }
    bool boolean(bool) override { return Scalar(std::nullopt); }
    bool number_integer(number_integer_t value) override { return Scalar(IntValue(value), true); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(IntValue(value), true); }
    bool number_float(number_float_t value, const string_t&) override {
        return Scalar(std::isfinite(value) ? std::optional<PreferenceValue>(value) : std::nullopt, true);
    }
    bool string(string_t& value) override { return Scalar(PreferenceValue{std::move(value)}); }
    bool binary(binary_t&) override { return Scalar(std::nullopt); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (depth_ == 1) {
            CommitPending();
            key_ = std::move(name);
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        if (!pendingMayBeCut_) CommitPending();
        NoteProblem("not valid JSON at byte " + std::to_string(position));
        return false;
    }

  private:
    bool Scalar(std::optional<PreferenceValue> value, bool isNumber = false) {
        if (depth_ == 0) return NotAnObject();
        if (depth_ > 1) return true;
        if (!value) {
            NoteUnsupported();
            return true;
        }
        pending_.emplace(std::move(key_), std::move(*value));
        // A number's last character is a digit; when the text ends in one, nothing ended the number.
        pendingMayBeCut_ =
            isNumber && consumed_ == text_.size() && std::isdigit(static_cast<unsigned char>(text_.back()));
        return true;
    }

    bool Open(bool isObject) {
        if (depth_ == 0 && !isObject) return NotAnObject();
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        if (depth_ == 1) NoteUnsupported();  // a nested object or array closed
        if (depth_ == 0) CommitPending();
        return true;
    }

    void CommitPending() {
        if (!pending_) return;
        values_.insert_or_assign(std::move(pending_->first), std::move(pending_->second));
        pending_.reset();
        pendingMayBeCut_ = false;
    }

    bool NotAnObject() {
        NoteProblem("not a JSON object");
        return false;
    }

    void NoteUnsupported() {
        NoteProblem("the value of " + Json(key_).dump() + " is not an int, float or string");
    }

    void NoteProblem(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
    }

    std::string_view text_;
    const std::size_t& consumed_;
    int depth_ = 0;
    std::string key_;
    std::optional<std::pair<std::string, PreferenceValue>> pending_;
    bool pendingMayBeCut_ = false;
    PreferenceValues values_;
    std::string problem_;
};

}  // namespace

ParsedPreferenceFile ParsePreferenceFile(std::string_view text) {
    std::size_t consumed = 0;
    EntryCollector collector(text, consumed);
    Json::sax_parse(CountingIterator(text.data(), &consumed),
                    CountingIterator(text.data() + text.size(), &consumed), &collector);
    return collector.Take();
}

bool CanStore(std::string_view key, const PreferenceValue& value) {
    if (!IsValidUtf8(key)) return false;
    if (const auto* text = std::get_if<std::string>(&value)) return IsValidUtf8(*text);
    if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
    return true;
}

std::string FormatPreferenceFile(const PreferenceValues& values) {
    Json object = Json::object();
    for (const auto& entry : values) {
        std::visit([&object, &entry](const auto& held) { object[entry.first] = held; }, entry.second);
    }
    return object.dump(2) + "\n";
}

}  // namespace engine
