/*
 * Compiles two shader stages, links them into a program and sets its uniforms by name. A failure
 * at either step gives no program, puts the driver's log in the error and deletes the GL objects
 * made on the way. The result owns its program id, and a move hands that over. Set writes to
 * whichever program is in use, so Use has to come first.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/GlslEs.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kWebGl = true;
#else
constexpr bool kWebGl = false;
#endif
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing null. At least one zeroed byte is kept, so a missing log reads
    // as an empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // This string must outlive the glShaderSource call, which copies the text behind the pointer.
    const std::string text = kWebGl ? ToGlslEs300(source) : std::string(source);
    const char* sourceText = text.c_str();
    glShaderSource(shader, 1, &sourceText, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

std::optional<GlProgram> GlProgram::Build(const std::string& name, const char* vertexSource,
                                          const char* fragmentSource, std::string& error) {
    std::string log;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    // The fragment stage is skipped once the vertex stage has failed, so `log` keeps the first
    // failure. Zero can stand for failure because GL never gives it to a shader.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, log) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        error = "cannot compile the " + name + " shader: " + log;
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "cannot link the " + name + " shader: " + InfoLog(program, true);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return GlProgram(program);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(other.id_), locations_(std::move(other.locations_)) {
    // The moved-from object's destructor then deletes nothing.
    other.id_ = 0;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint GlProgram::Location(const char* name) {
    auto found = locations_.find(std::string_view(name));
    // A uniform the program lacks is cached as −1, which glUniform ignores without an error.
    // Callers can therefore set one that a variant doesn't have, but a misspelt name goes
    // unnoticed too.
    if (found == locations_.end()) found = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
    return found->second;
}

void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, const Vec2& value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const Vec3& value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const Vec4& value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
