#pragma once
// Triangle geometry on the CPU. Renderers upload it again whenever version() changes, so game code
// may rebuild it every frame. Front faces wind clockwise seen from outside (left-handed space):
// cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Mesh {
public:
    Mesh();

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    void Clear();
    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<Vec2> uvs);
    void SetTriangles(std::vector<std::uint32_t> triangles);
    // The surface encloses a volume (no holes, every face outwards), so its back faces can stand
    // in for it in the sun's shadow map. Cleared with the geometry.
    bool closed() const { return closed_; }
    void SetClosed(bool closed);
    // Size of the box around the vertices along each axis.
    Vec3 extent() const { return extent_; }
    // Middle of that box.
    Vec3 center() const { return center_; }
    // Smooth normals from the triangles, weighted by face area.
    void RecalculateNormals();

    // Why the mesh cannot be drawn as it stands (an index past the vertices, a per-vertex array of
    // the wrong length), or nothing when it can. Optional arrays may be left empty. Checked once
    // per version: the renderer asks every frame for every object that draws the mesh.
    std::optional<std::string> Problem() const;
    bool empty() const { return triangles_.empty(); }

private:
    void Changed() { ++version_; }
    std::optional<std::string> FindProblem() const;

    std::uint64_t id_;
    std::uint64_t version_ = 0;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Color> colors_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
    bool closed_ = false;
    Vec3 extent_{0.0f};
    Vec3 center_{0.0f};
    mutable std::optional<std::uint64_t> checkedVersion_;
    mutable std::optional<std::string> problem_;
};

}  // namespace engine
