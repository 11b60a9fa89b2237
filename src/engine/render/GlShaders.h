#pragma once
// Private to the OpenGL backend: GLSL 3.30 sources.
namespace engine::GlShaders {

// Meshes, particles and the screen overlay. Vertex colours multiply the material colour.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// With the surface vertex shader: depth only, for the shadow map.
extern const char* const kDepthOnlyFragment;
// A triangle covering the screen; uv 0..1.
extern const char* const kFullScreenVertex;
// The sky gradient behind everything.
extern const char* const kSkyFragment;
// a · weightA + b · weightB, for copies, motion blur and glow.
extern const char* const kCombineFragment;
// Four taps `offset` texels away on the diagonals.
extern const char* const kBlurFragment;

}  // namespace engine::GlShaders
