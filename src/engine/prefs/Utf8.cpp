#include "engine/prefs/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

// Length of the sequence a lead byte starts, and the range its first continuation byte may take
// (which is what rules out overlong forms, surrogates and code points above U+10FFFF).
struct LeadByte {
    int length;
    std::uint8_t secondMin;
    std::uint8_t secondMax;
};

LeadByte Classify(std::uint8_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool IsContinuation(std::uint8_t byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const LeadByte lead = Classify(static_cast<std::uint8_t>(text[at]));
        if (lead.length == 0 || text.size() - at < static_cast<std::size_t>(lead.length)) return false;
        if (lead.length > 1) {
            const auto second = static_cast<std::uint8_t>(text[at + 1]);
            if (second < lead.secondMin || second > lead.secondMax) return false;
            for (int i = 2; i < lead.length; ++i) {
                if (!IsContinuation(static_cast<std::uint8_t>(text[at + i]))) return false;
            }
        }
        at += lead.length;
    }
    return true;
}

}  // namespace engine
