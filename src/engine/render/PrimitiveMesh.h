#pragma once
// The built-in shapes, centred on the origin: a 1-unit box, a sphere of diameter 1, a capsule and
// a cylinder 2 units tall with radius 0.5 along y, and a 10 × 10 plane facing up.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);
Mesh MakePrimitiveMesh(PrimitiveType type);
// One shared, never-changing instance per shape.
std::shared_ptr<const Mesh> SharedPrimitiveMesh(PrimitiveType type);
// For a shared round shape, the same shape with fewer facets, to draw where it stands small on
// screen; null for every other mesh.
const Mesh* CoarsePrimitiveMesh(const Mesh& mesh);

}  // namespace engine
