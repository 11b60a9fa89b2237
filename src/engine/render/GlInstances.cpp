/*
 * Feeds InstanceData to instanced draws as vertex attributes. EnableAttributes() prepares the
 * bound vertex array, Upload() fills the buffer, and Point() then selects where a batch's
 * instances begin; Upload() must come before Point(), since it creates the buffer.
 */
#include "engine/render/GlInstances.h"

#include <cstddef>

namespace engine {

namespace {
constexpr GLuint kModelLocation = 4;   // a mat4: 4..7
constexpr GLuint kNormalLocation = 8;  // a mat3: 8..10
constexpr GLuint kColorLocation = 11;

void Column(GLuint location, GLint size, std::size_t offset) {
    // OpenGL records the buffer bound at this moment and takes the pointer as a byte offset into
    // it.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<const void*>(offset));
}
}  // namespace

GlInstances::~GlInstances() {
    // Needs the OpenGL context to be still current.
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlInstances::EnableAttributes() {
    for (GLuint location = kModelLocation; location <= kColorLocation; ++location) {
        glEnableVertexAttribArray(location);
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

void GlInstances::Upload(const std::vector<InstanceData>& instances) {
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
                 GL_STREAM_DRAW);
}

void GlInstances::Point(std::uint32_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t base = first * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        Column(kModelLocation + column, 4, base + offsetof(InstanceData, model) + column * sizeof(Vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        // A mat3's columns are packed 12 bytes apart, so column 2 starts 24 bytes into
        // normalMatrix.
        Column(kNormalLocation + column, 3, base + offsetof(InstanceData, normalMatrix) + column * sizeof(Vec3));
    }
    Column(kColorLocation, 4, base + offsetof(InstanceData, color));
}

}  // namespace engine
