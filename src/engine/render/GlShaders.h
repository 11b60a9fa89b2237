#pragma once
// Private to the OpenGL backend: GLSL 3.30 sources.
#include <string>

namespace engine::GlShaders {

// Meshes, particles and the screen overlay, drawn as instances (model, normal matrix, colour).
// Vertex colours multiply the instance colour. A software renderer pays for every branch of a
// shader whether taken or not, so each feature a draw may leave out is a variant of its own.
struct SurfaceVariant {
    bool sunShadows = false;  // the sun's light is looked up in its shadow map
    bool fog = false;
    bool texture = false;     // may multiply by a texture (`hasTexture`)
    bool shapes = false;      // soft discs and rings for particles
};
std::string SurfaceVertex(const SurfaceVariant& variant);
std::string SurfaceFragment(const SurfaceVariant& variant);
// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthOnlyFragment;
// The shadow map's filter: the mean depth and deviation of each 2×2 block of depths, each in 16
// bits over two bytes, drawn over the full-screen triangle.
extern const char* const kShadowFilterFragment;
// The least variance, along one side in texels squared, that the filter and the blend of its
// result find in a plane sloping across them.
constexpr float kShadowFilterVariance = 0.25f;
// A triangle covering the screen; uv 0..1.
extern const char* const kFullScreenVertex;
// The sky gradient behind everything, over the whole screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// a · weightA + b · weightB, for copies, motion blur and glow.
extern const char* const kCombineFragment;
// Four taps `offset` texels away on the diagonals.
extern const char* const kBlurFragment;

}  // namespace engine::GlShaders
