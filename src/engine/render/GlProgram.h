#pragma once
// Private to the OpenGL backend: a linked shader program and its uniforms.
#include <epoxy/gl.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class GlProgram {
public:
    // Compiles and links; the error names the program and carries the driver's log.
    static std::optional<GlProgram> Build(const std::string& name, const char* vertexSource,
                                          const char* fragmentSource, std::string& error);
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&&) = delete;
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(id_); }
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLint Location(const char* name);

    // Looked up by the caller's text without making a string of it, so setting a uniform allocates
    // nothing once it has been seen.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
