#pragma once
// The browser's WebGL 2 compiles GLSL ES 3.00. Our shaders are written once, for GLSL 3.30 core;
// this gives them the ES version line and the precision that ES asks for, when they are compiled.
#include <string>
#include <string_view>

namespace engine {

// Replaces a leading "#version 330 core" line; a source without one is returned unchanged, and
// its compile log then says what is wrong.
std::string ToGlslEs300(std::string_view glsl330);

}  // namespace engine
