// The log keeps its last lines for a crash report, without the heap.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// CopyRecent fills a raw buffer and returns the bytes it wrote; the string is cut to that length
// so that no padding zeros remain.
std::string Recent(std::size_t capacity = 1 << 16) {
    std::string out(capacity, '\0');
    out.resize(Log::CopyRecent(out.data(), out.size()));
    return out;
}

TEST(LogRecent, KeepsTheLastLinesOldestFirstWithTheirLevels) {
    Log::Capture quiet;
    for (int i = 0; i < Log::kRecentLines + 6; ++i) Log::Info("line " + std::to_string(i));
    // The line break becomes a space, so one entry stays one line.
    Log::Warning("two\nparts");
    const std::string recent = Recent();
    EXPECT_EQ(recent.find("line 6\n"), std::string::npos) << "older than the ring holds";
    EXPECT_EQ(recent.find("line 7\n"), 0u);
    EXPECT_NE(recent.find("line 29\nwarning: two parts\n"), std::string::npos) << recent;
}

TEST(LogRecent, CutsLongLinesAndStopsAtAWholeLineWhenTheBufferIsShort) {
    Log::Capture quiet;
    Log::Error(std::string(1000, 'x'));
    const std::string recent = Recent();
    const std::string last = recent.substr(recent.rfind("error: "));
    // The limit includes the "error: " prefix; the extra byte is the closing newline.
    EXPECT_EQ(last.size(), static_cast<std::size_t>(Log::kRecentLineBytes) + 1);
    for (int i = 0; i < Log::kRecentLines; ++i) Log::Info("abc");
    // Each entry takes 4 bytes, so 9 bytes hold two whole lines and the spare byte stays unused.
    EXPECT_EQ(Recent(9), "abc\nabc\n");
    EXPECT_EQ(Recent(0), "");
}

}  // namespace
}  // namespace engine
