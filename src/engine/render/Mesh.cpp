/*
 * Holds triangle geometry and reports whether its arrays fit together. Every change goes through a
 * setter or Clear, which raises the version; Problem compares it with the version last checked and
 * repeats the full scan only when they differ. Setters accept mismatched arrays, so a mesh can be
 * replaced one array at a time and judged once complete.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

template <class T>
std::optional<std::string> LengthProblem(const char* what, const std::vector<T>& values, std::size_t vertexCount) {
    // An empty array means the attribute is not supplied, which is allowed.
    if (values.empty() || values.size() == vertexCount) return std::nullopt;
    return std::string(what) + " count " + std::to_string(values.size()) + " does not match vertex count " +
           std::to_string(vertexCount);
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uvs_.clear();
    triangles_.clear();
    closed_ = false;
    extent_ = Vec3(0.0f);
    center_ = Vec3(0.0f);
    Changed();
}

void Mesh::SetClosed(bool closed) {
    closed_ = closed;
    Changed();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    Vec3 low(0.0f), high(0.0f);
    // Starting from the first vertex keeps the origin out of the box: x values 2 and 4 give extent
    // 2 and centre 3, not 4 and 2.
    if (!vertices_.empty()) low = high = vertices_.front();
    for (const Vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    extent_ = high - low;
    center_ = (low + high) * 0.5f;
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::RecalculateNormals() {
    // Indices must be in range before they are used below; normals left over from another vertex
    // count also stop it here.
    if (Problem()) return;
    std::vector<Vec3> normals(vertices_.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is twice the triangle's area long, so summing it unnormalised gives
        // larger faces more weight.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& n : normals) n = NormalizedOrZero(n);
    SetNormals(std::move(normals));
}

std::optional<std::string> Mesh::Problem() const {
    // `checkedVersion_` starts empty, so the first call scans even at version 0.
    if (checkedVersion_ != version_) {
        problem_ = FindProblem();
        checkedVersion_ = version_;
    }
    return problem_;
}

std::optional<std::string> Mesh::FindProblem() const {
    if (triangles_.size() % 3 != 0) {
        return "triangle index count " + std::to_string(triangles_.size()) + " is not a multiple of 3";
    }
    for (std::uint32_t index : triangles_) {
        // With 3 vertices the valid indices are 0 to 2.
        if (index >= vertices_.size()) {
            return "triangle index " + std::to_string(index) + " is past the " + std::to_string(vertices_.size()) +
                   " vertices";
        }
    }
    if (auto problem = LengthProblem("normal", normals_, vertices_.size())) return problem;
    if (auto problem = LengthProblem("colour", colors_, vertices_.size())) return problem;
    return LengthProblem("uv", uvs_, vertices_.size());
}

}  // namespace engine
