/*
 * Generates the built-in shapes and keeps shared copies of them. MeshBuilder collects vertices and
 * triangles from flat quads and turned profiles, and Finish moves them into a Mesh. MakeShape
 * picks the recipe, and MakeShared stores the results by enum value in tables that are built on
 * first use and last for the rest of the program. The addresses in the fine table are the keys by
 * which CoarsePrimitiveMesh finds the low-detail twin.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// How finely a round shape is faceted. The fine one stays smooth up close; a software
// rasteriser pays for every triangle, so a shape small on screen is drawn with the coarse one.
struct Roundness {
    int segments;          // around the y axis
    int hemisphereRings;   // pole to equator
};
// The fine shape steps 22.5 degrees around and 15 from pole to equator, the coarse one 45 and
// 22.5.
constexpr Roundness kFine{16, 6};
constexpr Roundness kCoarse{8, 4};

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
        // Both triangles turn from `u` towards `v`, so cross(b - a, c - a) follows `u` × `v`, the
        // outward normal.
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }

    struct ProfilePoint {
        float radius;
        float height;
        Vec2 normal;  // (outward, up) in the profile plane
    };
    // Turns a bottom-to-top profile about the y axis.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        // The last vertex of a ring repeats the first one's position with a texture u of 1 instead
        // of 0, so the texture closes without running backwards. With 16 segments a ring has 17
        // vertices.
        const auto ringSize = static_cast<std::uint32_t>(segments + 1);
        for (std::size_t k = 0; k < profile.size(); ++k) {
            const ProfilePoint& p = profile[k];
            for (int i = 0; i <= segments; ++i) {
                const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
                const Vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
                // The texture v divides by the profile size less one, so a profile needs at least
                // two points.
                Add(out * p.radius + Vec3(0, p.height, 0), out * p.normal.x + Vec3(0, p.normal.y, 0),
                    {static_cast<float>(i) / static_cast<float>(segments), static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
            }
        }
        for (std::uint32_t k = 0; k + 1 < profile.size(); ++k) {
            // Next to a pole, where a ring shrinks to a point, each quad is one triangle.
            const bool fromPole = profile[k].radius == 0.0f, toPole = profile[k + 1].radius == 0.0f;
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
                // `a` and `d` lie on ring k, `b` and `c` on the next one; the vertex order below
                // faces outwards when the profile runs bottom to top.
                const std::uint32_t a = first + k * ringSize + i, b = a + ringSize, c = b + 1, d = a + 1;
                // At the top pole `b` and `c` coincide, and at the bottom one `a` and `d` do, so
                // the skipped triangle would have no area.
                if (!toPole) Triangle(a, c, b);
                if (!fromPole) Triangle(a, d, c);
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
std::vector<MeshBuilder::ProfilePoint> StretchedSphereProfile(float radius, float stretch, int hemisphereRings) {
    std::vector<MeshBuilder::ProfilePoint> profile;
    for (int ring = 0; ring <= 2 * hemisphereRings; ++ring) {
        const float latitude = glm::pi<float>() * (static_cast<float>(ring) / static_cast<float>(2 * hemisphereRings) - 0.5f);
        const bool pole = ring == 0 || ring == 2 * hemisphereRings;
        // Poles are set exactly because the cosine of a rounded quarter turn is not quite 0, and
        // Lathe compares the radius with 0.
        const Vec2 normal = pole ? Vec2(0.0f, ring == 0 ? -1.0f : 1.0f) : Vec2(std::cos(latitude), std::sin(latitude));
        const float offset = ring < hemisphereRings ? -stretch / 2 : ring > hemisphereRings ? stretch / 2 : 0.0f;
        // A stretched shape gets two equator rings with the same normal, and the band between them
        // becomes the straight wall; a sphere keeps a single ring.
        if (ring == hemisphereRings && stretch > 0.0f) {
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
    // Each row keeps `u` × `v` equal to the normal, for example up × forward = right.
    const std::array<Face, 6> faces{{{kRight, kUp, kForward}, {-kRight, kForward, kUp}, {kUp, kForward, kRight},
                                     {-kUp, kRight, kForward}, {kForward, kRight, kUp}, {-kForward, kUp, kRight}}};
    for (const Face& face : faces) box.Quad(face.normal * 0.5f, face.normal, face.u * 0.5f, face.v * 0.5f);
    return box.Finish();
}

Mesh MakeCylinder(Roundness roundness) {
    constexpr float r = 0.5f, h = 1.0f;
    MeshBuilder cylinder;
    // Caps and wall are separate lathes, so rim vertices are doubled with different normals and
    // the edge looks sharp. The bottom cap runs outwards from its centre and the top cap inwards,
    // which turns one down and the other up.
    cylinder.Lathe({{0, -h, {0, -1}}, {r, -h, {0, -1}}}, roundness.segments);
    cylinder.Lathe({{r, -h, {1, 0}}, {r, h, {1, 0}}}, roundness.segments);
    cylinder.Lathe({{r, h, {0, 1}}, {0, h, {0, 1}}}, roundness.segments);
    return cylinder.Finish();
}

Mesh MakeRound(float radius, float stretch, Roundness roundness) {
    MeshBuilder round;
    round.Lathe(StretchedSphereProfile(radius, stretch, roundness.hemisphereRings), roundness.segments);
    return round.Finish();
}

Mesh MakeShape(PrimitiveType type, Roundness roundness) {
    switch (type) {
        case PrimitiveType::Box: return MakeBox();
        case PrimitiveType::Sphere: return MakeRound(0.5f, 0.0f, roundness);
        // Radius 0.5 plus half the stretch of 1 puts the poles at ±1, so the capsule is 2 tall.
        case PrimitiveType::Capsule: return MakeRound(0.5f, 1.0f, roundness);
        case PrimitiveType::Cylinder: return MakeCylinder(roundness);
        case PrimitiveType::Plane: {
            MeshBuilder plane;
            plane.Quad(Vec3(0.0f), kUp, kForward * 5.0f, kRight * 5.0f);
            // A flat sheet encloses nothing, so it is not marked closed.
            return plane.Finish(false);
        }
    }
    return {};
}

// Types index the shared tables directly and this array sets their size, so a new type must be
// added here too.
constexpr std::array kAllTypes{PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                               PrimitiveType::Plane};

bool IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
}

// By type; the coarse ones only for the round shapes.
using SharedShapes = std::array<std::shared_ptr<const Mesh>, kAllTypes.size()>;

SharedShapes MakeShared(Roundness roundness, bool roundOnly) {
    SharedShapes shapes;
    for (PrimitiveType type : kAllTypes) {
        if (!roundOnly || IsRound(type)) shapes[static_cast<std::size_t>(type)] = std::make_shared<const Mesh>(MakeShape(type, roundness));
    }
    return shapes;
}

const SharedShapes& FineShapes() {
    static const SharedShapes shapes = MakeShared(kFine, false);
    return shapes;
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

// Builds a separate mesh on each call, which the caller may change.
Mesh MakePrimitiveMesh(PrimitiveType type) { return MakeShape(type, kFine); }

std::shared_ptr<const Mesh> SharedPrimitiveMesh(PrimitiveType type) { return FineShapes()[static_cast<std::size_t>(type)]; }

// Shapes are recognised by address, so a copy or a mesh from MakePrimitiveMesh yields null even
// with identical geometry. Box and plane do match, but their coarse slots are null. The result
// points into a static table, so the caller must not delete it.
const Mesh* CoarsePrimitiveMesh(const Mesh& mesh) {
    static const SharedShapes coarse = MakeShared(kCoarse, true);
    for (PrimitiveType type : kAllTypes) {
        if (FineShapes()[static_cast<std::size_t>(type)].get() == &mesh) return coarse[static_cast<std::size_t>(type)].get();
    }
    return nullptr;
}

}  // namespace engine
