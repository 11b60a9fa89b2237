#pragma once
// The engine's debug log: plain log, warning and error lines. Tests capture them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

// Copies the last lines written (at most kRecentLines, each cut to kRecentLineBytes) into `out`,
// oldest first, one per text line, and returns the bytes copied. Allocates nothing and takes no
// lock, so a crash handler may call it.
inline constexpr int kRecentLines = 24;
inline constexpr int kRecentLineBytes = 240;
std::size_t CopyRecent(char* out, std::size_t capacity);

// While alive, lines go to this capture instead of stderr. Captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Append(Line line) { lines_.push_back(std::move(line)); }

private:
    std::vector<Line> lines_;
    Capture* previous_;
};

}  // namespace engine::Log
