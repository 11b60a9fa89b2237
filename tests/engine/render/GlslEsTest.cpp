/*
 * Checks the rewriting of desktop GLSL 3.30 core sources into GLSL ES 3.00. Each case feeds one
 * source through the function and compares the whole output, so a stray or lost character fails
 * it. Sources that do not begin with exactly the expected version line must come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GlslEs.h"

namespace engine {
namespace {

// ES fragment shaders have no default precision for float or sampler2DShadow, so leaving those
// lines out would stop such shaders from compiling. The version directive has to come before
// everything else.
constexpr const char* kEsHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

struct Case {
    // Used as the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::string desktop;
    std::string es;
};

class GlslEsTest : public ::testing::TestWithParam<Case> {};

TEST_P(GlslEsTest, RewritesTheVersionLineAndKeepsTheRest) {
    EXPECT_EQ(ToGlslEs300(GetParam().desktop), GetParam().es);
}

// The header ends in a line break of its own, so the input's line end is consumed with the version
// line, including the carriage return of a Windows file. The noperspective qualifier goes because
// ES 3.00 does not have it.
INSTANTIATE_TEST_SUITE_P(
    Sources, GlslEsTest,
    ::testing::Values(Case{"VersionLineBecomesTheEsHeader",
                           "#version 330 core\nout vec4 colour;\nvoid main() {}\n",
                           std::string(kEsHeader) + "out vec4 colour;\nvoid main() {}\n"},
                      Case{"WindowsLineEnd", "#version 330 core\r\nvoid main() {}\n",
                           std::string(kEsHeader) + "void main() {}\n"},
                      Case{"DefinesAfterTheVersionStayInOrder",
                           "#version 330 core\n#define FOG 1\nvoid main() {}",
                           std::string(kEsHeader) + "#define FOG 1\nvoid main() {}"},
                      Case{"NoPerspectiveVaryingsLoseTheQualifier",
                           "#version 330 core\nnoperspective out vec4 farPoint;\nnoperspective in vec2 uv;\n",
                           std::string(kEsHeader) + "out vec4 farPoint;\nin vec2 uv;\n"},
                      Case{"VersionLineAlone", "#version 330 core", kEsHeader},
                      // Left for the compiler to name: anything but our one desktop version is not rewritten.
                      Case{"OtherVersionUntouched", "#version 410 core\nvoid main() {}\n",
                           "#version 410 core\nvoid main() {}\n"},
                      Case{"LongerVersionWordUntouched", "#version 330 coreX\n", "#version 330 coreX\n"},
                      Case{"NoVersionUntouched", "void main() {}\n", "void main() {}\n"},
                      Case{"VersionNotFirstUntouched", "// a comment\n#version 330 core\n",
                           "// a comment\n#version 330 core\n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
