/*
 * Stores log lines in a fixed ring and then hands them to the active capture or, without one, to
 * stderr. Write feeds the ring in both cases, so CopyRecent also returns captured lines. Captures
 * form a stack through previous_, with activeCapture as its top.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::Log {
namespace {
Capture* activeCapture = nullptr;

// A ring of the last lines, in static storage so that reading it needs nothing from the heap.
struct RecentRing {
    char lines[kRecentLines][kRecentLineBytes];
    std::size_t lengths[kRecentLines];
    int next;
    int count;
};
RecentRing recent{};

void Remember(Level level, std::string_view text) {
    const std::string_view prefix = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    char* line = recent.lines[recent.next];
    std::size_t length = 0;
    for (std::string_view part : {prefix, text}) {
        // Cuts prefix and text together to the slot size: "warning: " takes 9 of the 240 bytes and
        // leaves 231 for the text.
        const std::size_t n = std::min(part.size(), static_cast<std::size_t>(kRecentLineBytes) - length);
        std::memcpy(line + length, part.data(), n);
        length += n;
    }
    // A line of several text lines stays one line of the ring.
    std::replace(line, line + length, '\n', ' ');
    recent.lengths[recent.next] = length;
    recent.next = (recent.next + 1) % kRecentLines;
    recent.count = std::min(recent.count + 1, kRecentLines);
}

}  // namespace

std::size_t CopyRecent(char* out, std::size_t capacity) {
    std::size_t copied = 0;
    // The oldest line sits count slots behind next. With 3 lines written this gives slot 0; in a
    // full ring with next at 5 it gives slot 5, the one to be overwritten next.
    const int first = (recent.next - recent.count + kRecentLines) % kRecentLines;
    for (int i = 0; i < recent.count; ++i) {
        const int index = (first + i) % kRecentLines;
        const std::size_t length = recent.lengths[index];
        // Only whole lines with their newline are copied, so a small buffer loses the newest ones.
        // No terminating zero is added.
        if (copied + length + 1 > capacity) break;
        std::memcpy(out + copied, recent.lines[index], length);
        copied += length;
        out[copied++] = '\n';
    }
    return copied;
}

void Write(Level level, std::string_view text) {
    Remember(level, text);
    if (activeCapture) {
        activeCapture->Append({level, std::string(text)});
        return;
    }
    const char* prefix = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
// Captures must end in reverse order of creation, or activeCapture is restored to the wrong one.
Capture::~Capture() { activeCapture = previous_; }

bool Capture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int Capture::Count(std::string_view text) const {
    int count = 0;
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace engine::Log
