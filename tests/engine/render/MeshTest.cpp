/*
 * Checks the mesh container and the built-in shapes made with it. The first tests start from one
 * valid triangle, change it through the setters and watch the version number, the recalculated
 * normals or the reported problem. The shape tests run one shared check of bounds, winding and
 * normals over each primitive, and again over the coarser twin where there is one.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

// Exactly three vertices and no colours or uvs; the broken cases below are wrong relative to that
// count.
Mesh Triangle() {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    return mesh;
}

TEST(MeshTest, EveryChangeMovesTheVersionSoRenderersUploadAgain) {
    Mesh mesh = Triangle();
    const auto before = mesh.version();
    mesh.SetColors({kWhite, kWhite, kWhite});
    EXPECT_GT(mesh.version(), before);
    const auto afterColors = mesh.version();
    mesh.Clear();
    EXPECT_GT(mesh.version(), afterColors);
    EXPECT_TRUE(mesh.empty());
}

TEST(MeshTest, RecalculatedNormalsFaceTheFrontOfClockwiseTriangles) {
    Mesh mesh = Triangle();  // clockwise seen from −z
    mesh.RecalculateNormals();
    // The edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, −1), which points at the
    // viewer who sees the triangle clockwise.
    for (const Vec3& n : mesh.normals()) EXPECT_NEAR(n.z, -1.0f, 1e-5f);
}

struct BrokenCase {
    // Both the text the problem must contain and the label of the case.
    const char* what;
    std::vector<std::uint32_t> triangles;
    // Zero leaves the array empty, which is allowed. Any other count has to equal the three
    // vertices.
    std::size_t colours;
    std::size_t uvs;
};

class BrokenMesh : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMesh, NamesItsProblem) {
    Mesh mesh = Triangle();
    // Each case breaks one thing and keeps the rest valid, so the problem found can only be the
    // one named. The uv case therefore passes three colours.
    mesh.SetTriangles(GetParam().triangles);
    mesh.SetColors(std::vector<Color>(GetParam().colours, kWhite));
    mesh.SetUvs(std::vector<Vec2>(GetParam().uvs, Vec2(0.0f)));
    const auto problem = mesh.Problem();
    ASSERT_TRUE(problem.has_value()) << GetParam().what;
    EXPECT_NE(problem->find(GetParam().what), std::string::npos) << *problem;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenMesh,
                         ::testing::Values(BrokenCase{"past the 3 vertices", {0, 1, 3}, 0, 0},
                                           BrokenCase{"not a multiple of 3", {0, 1}, 0, 0},
                                           BrokenCase{"colour count 2", {0, 1, 2}, 2, 0},
                                           BrokenCase{"uv count 4", {0, 1, 2}, 3, 4}));

TEST(MeshTest, OptionalArraysMayStayEmpty) { EXPECT_FALSE(Triangle().Problem().has_value()); }

// The answer is kept between changes; a change that breaks or mends the mesh is seen at once.
TEST(MeshTest, EachChangeIsCheckedAfresh) {
    Mesh mesh = Triangle();
    // Asking once here matters: the answer is now kept, and the next change has to discard it.
    ASSERT_FALSE(mesh.Problem().has_value());
    mesh.SetTriangles({0, 1, 5});
    EXPECT_TRUE(mesh.Problem().has_value());
    mesh.SetTriangles({0, 1, 2});
    EXPECT_FALSE(mesh.Problem().has_value());
}

struct ShapeCase {
    PrimitiveType type;
    Vec3 min, max;  // bounds
};

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

void ExpectWellFormedAndFacingOutward(const Mesh& mesh, const ShapeCase& shape) {
    ASSERT_FALSE(mesh.Problem().has_value());
    ASSERT_FALSE(mesh.empty());
    // Starts inside out, so the first vertex replaces both corners.
    Vec3 min(1e9f), max(-1e9f);
    for (const Vec3& v : mesh.vertices()) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    EXPECT_LT(glm::distance(min, shape.min), 1e-3f);
    EXPECT_LT(glm::distance(max, shape.max), 1e-3f);
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // Uses the same edge order as the front-face rule, so the vector points out of the side
        // from which the triangle looks clockwise.
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // The length is twice the area. A collapsed triangle, as can arise at the pole of a
        // sphere, would have no direction to test.
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3 << " has no area";
        // Left as a sum, since the sign of the dot product is all that is needed.
        const Vec3 averageNormal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        ASSERT_GT(glm::dot(face, averageNormal), 0.0f) << "triangle " << i / 3 << " winds inward";
    }
    for (const Vec3& normal : n) ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f);
}

TEST_P(Primitive, IsWellFormedAndFacesOutward) { ExpectWellFormedAndFacingOutward(MakePrimitiveMesh(GetParam().type), GetParam()); }

TEST_P(Primitive, ARoundShapeHasACoarseTwinOfTheSameBoundsAndTheOthersNone) {
    const Mesh& fine = *SharedPrimitiveMesh(GetParam().type);
    // The twin is looked up by the shared mesh object itself, not by its shape, so the reference
    // must be passed on without a copy.
    const Mesh* coarse = CoarsePrimitiveMesh(fine);
    const bool round = GetParam().type != PrimitiveType::Box && GetParam().type != PrimitiveType::Plane;
    ASSERT_EQ(coarse != nullptr, round);
    // Box and plane end here: they have no twin to compare.
    if (!coarse) return;
    ExpectWellFormedAndFacingOutward(*coarse, GetParam());
    // The twin must save at least half the triangles to be worth drawing.
    EXPECT_LE(coarse->triangles().size() * 2, fine.triangles().size());
    EXPECT_EQ(coarse->closed(), fine.closed());
    // Only the shared shapes have one: a copy may be changed by its owner.
    EXPECT_EQ(CoarsePrimitiveMesh(MakePrimitiveMesh(GetParam().type)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Primitive,
                         ::testing::Values(ShapeCase{PrimitiveType::Box, Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{PrimitiveType::Sphere, Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           ShapeCase{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           ShapeCase{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}}));

TEST(PrimitiveMeshTest, NamesMapToShapes) {
    EXPECT_EQ(PrimitiveTypeFromName("Capsule"), PrimitiveType::Capsule);
    // "Cube" is accepted as a second name for the box; an unknown name gives an empty result.
    EXPECT_EQ(PrimitiveTypeFromName("Cube"), PrimitiveType::Box);
    EXPECT_FALSE(PrimitiveTypeFromName("Teapot").has_value());
}

}  // namespace
}  // namespace engine
