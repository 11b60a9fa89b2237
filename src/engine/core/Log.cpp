#include "engine/core/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {
Capture* activeCapture = nullptr;
}

void Write(Level level, std::string_view text) {
    if (activeCapture) {
        activeCapture->Append({level, std::string(text)});
        return;
    }
    const char* prefix = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Capture::~Capture() { activeCapture = previous_; }

bool Capture::Contains(std::string_view text) const { return Count(text) > 0; }

int Capture::Count(std::string_view text) const {
    int count = 0;
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace engine::Log
