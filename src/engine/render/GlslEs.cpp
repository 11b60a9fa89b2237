#include "engine/render/GlslEs.h"

namespace engine {
namespace {

constexpr std::string_view kDesktopVersion = "#version 330 core";
// Fragment shaders have no default float precision in ES, and shadow samplers none anywhere;
// high precision keeps depths and world positions as exact as on the desktop.
constexpr std::string_view kEsHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// ES interpolates every varying with perspective; ours that ask otherwise are on full-screen
// passes, whose w is 1 everywhere, where both agree.
constexpr std::string_view kNoPerspective = "noperspective ";

void DropWord(std::string& text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

}  // namespace

std::string ToGlslEs300(std::string_view glsl330) {
    if (!glsl330.starts_with(kDesktopVersion)) return std::string(glsl330);
    const std::string_view rest = glsl330.substr(kDesktopVersion.size());
    if (!rest.empty() && rest.front() != '\n' && rest.front() != '\r') return std::string(glsl330);
    const std::size_t lineEnd = rest.find('\n');
    const std::string_view body =
        lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
    std::string es = std::string(kEsHeader) + std::string(body);
    DropWord(es, kNoPerspective);
    return es;
}

}  // namespace engine
