#pragma once
// Private to the OpenGL backend: the frame's per-instance data (model matrix, normal matrix,
// colour) in one buffer, uploaded once per frame and read by every instanced draw.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawBatcher.h"

namespace engine {

class GlInstances {
public:
    GlInstances() = default;
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;
    ~GlInstances();

    // Attribute locations 4..11 of the bound vertex array read one value per instance.
    static void EnableAttributes();

    void Upload(const std::vector<InstanceData>& instances);
    // Points the bound vertex array's instance attributes at instance `first`.
    void Point(std::uint32_t first) const;

private:
    GLuint buffer_ = 0;
};

}  // namespace engine
