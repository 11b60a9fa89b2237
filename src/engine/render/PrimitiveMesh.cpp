#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kRoundSegments = 24;     // around the y axis
constexpr int kHemisphereRings = 8;    // pole to equator

class MeshBuilder {
public:
    std::uint32_t Add(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        vertices_.push_back(position);
        normals_.push_back(normal);
        uvs_.push_back(uv);
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles_.insert(triangles_.end(), {a, b, c}); }

    // A flat quad facing `normal`; `u` × `v` must equal `normal`.
    void Quad(const Vec3& centre, const Vec3& normal, const Vec3& u, const Vec3& v) {
        const std::uint32_t first = Add(centre - u - v, normal, {0, 0});
        Add(centre + u - v, normal, {1, 0});
        Add(centre + u + v, normal, {1, 1});
        Add(centre - u + v, normal, {0, 1});
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }

    struct ProfilePoint {
        float radius;
        float height;
        Vec2 normal;  // (outward, up) in the profile plane
    };
    // Turns a bottom-to-top profile about the y axis.
    void Lathe(const std::vector<ProfilePoint>& profile) {
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        const auto ringSize = static_cast<std::uint32_t>(kRoundSegments + 1);
        for (std::size_t k = 0; k < profile.size(); ++k) {
            const ProfilePoint& p = profile[k];
            for (int i = 0; i <= kRoundSegments; ++i) {
                const float angle = glm::two_pi<float>() * static_cast<float>(i) / kRoundSegments;
                const Vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
                Add(out * p.radius + Vec3(0, p.height, 0), out * p.normal.x + Vec3(0, p.normal.y, 0),
                    {static_cast<float>(i) / kRoundSegments, static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
            }
        }
        for (std::uint32_t k = 0; k + 1 < profile.size(); ++k) {
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kRoundSegments); ++i) {
                const std::uint32_t a = first + k * ringSize + i, b = a + ringSize, c = b + 1, d = a + 1;
                Triangle(a, c, b);
                Triangle(a, d, c);
            }
        }
    }

    Mesh Finish(bool closed = true) {
        Mesh mesh;
        mesh.SetClosed(closed);
        mesh.SetVertices(std::move(vertices_));
        mesh.SetNormals(std::move(normals_));
        mesh.SetUvs(std::move(uvs_));
        mesh.SetTriangles(std::move(triangles_));
        return mesh;
    }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
};

// A sphere of `radius` split at its equator, the halves `stretch` apart.
std::vector<MeshBuilder::ProfilePoint> StretchedSphereProfile(float radius, float stretch) {
    std::vector<MeshBuilder::ProfilePoint> profile;
    for (int ring = 0; ring <= 2 * kHemisphereRings; ++ring) {
        const float latitude = glm::pi<float>() * (static_cast<float>(ring) / (2 * kHemisphereRings) - 0.5f);
        const Vec2 normal{std::cos(latitude), std::sin(latitude)};
        const float offset = ring < kHemisphereRings ? -stretch / 2 : ring > kHemisphereRings ? stretch / 2 : 0.0f;
        if (ring == kHemisphereRings && stretch > 0.0f) {
            profile.push_back({radius, -stretch / 2, normal});
            profile.push_back({radius, stretch / 2, normal});
        } else {
            profile.push_back({radius * normal.x, radius * normal.y + offset, normal});
        }
    }
    return profile;
}

Mesh MakeBox() {
    MeshBuilder box;
    struct Face {
        Vec3 normal, u, v;
    };
    const std::array<Face, 6> faces{{{kRight, kUp, kForward}, {-kRight, kForward, kUp}, {kUp, kForward, kRight},
                                     {-kUp, kRight, kForward}, {kForward, kRight, kUp}, {-kForward, kUp, kRight}}};
    for (const Face& face : faces) box.Quad(face.normal * 0.5f, face.normal, face.u * 0.5f, face.v * 0.5f);
    return box.Finish();
}

Mesh MakeCylinder() {
    constexpr float r = 0.5f, h = 1.0f;
    MeshBuilder cylinder;
    cylinder.Lathe({{0, -h, {0, -1}}, {r, -h, {0, -1}}});
    cylinder.Lathe({{r, -h, {1, 0}}, {r, h, {1, 0}}});
    cylinder.Lathe({{r, h, {0, 1}}, {0, h, {0, 1}}});
    return cylinder.Finish();
}

Mesh MakeRound(float radius, float stretch) {
    MeshBuilder round;
    round.Lathe(StretchedSphereProfile(radius, stretch));
    return round.Finish();
}

}  // namespace

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
    if (name == "Box" || name == "Cube") return PrimitiveType::Box;
    if (name == "Sphere") return PrimitiveType::Sphere;
    if (name == "Capsule") return PrimitiveType::Capsule;
    if (name == "Cylinder") return PrimitiveType::Cylinder;
    if (name == "Plane") return PrimitiveType::Plane;
    return std::nullopt;
}

Mesh MakePrimitiveMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return MakeBox();
        case PrimitiveType::Sphere: return MakeRound(0.5f, 0.0f);
        case PrimitiveType::Capsule: return MakeRound(0.5f, 1.0f);
        case PrimitiveType::Cylinder: return MakeCylinder();
        case PrimitiveType::Plane: {
            MeshBuilder plane;
            plane.Quad(Vec3(0.0f), kUp, kForward * 5.0f, kRight * 5.0f);
            return plane.Finish(false);
        }
    }
    return {};
}

std::shared_ptr<const Mesh> SharedPrimitiveMesh(PrimitiveType type) {
    static const std::array<std::shared_ptr<const Mesh>, 5> shared{
        std::make_shared<const Mesh>(MakePrimitiveMesh(PrimitiveType::Box)),
        std::make_shared<const Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere)),
        std::make_shared<const Mesh>(MakePrimitiveMesh(PrimitiveType::Capsule)),
        std::make_shared<const Mesh>(MakePrimitiveMesh(PrimitiveType::Cylinder)),
        std::make_shared<const Mesh>(MakePrimitiveMesh(PrimitiveType::Plane))};
    return shared[static_cast<std::size_t>(type)];
}

}  // namespace engine
