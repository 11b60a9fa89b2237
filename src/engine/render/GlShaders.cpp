/*
 * Assembles and holds the GLSL text for the passes that draw surfaces, shadow depths, sky and
 * full-screen effects. The two surface bodies carry no version line, so they compile only after
 * WithVariant has put one and the feature switches in front. Shadows run through three sources in
 * turn: depths are drawn, the filter packs each block's mean and deviation into bytes, and the
 * surface fragment shader unpacks them, so packing and unpacking must change together.
 */
#include "engine/render/GlShaders.h"

#include <string>

namespace engine::GlShaders {

namespace {
// The instance matrices take one location per column, 4 to 7 and 8 to 10, which is why the colour
// sits at 11. The normal is normalized before the lift so that kLift stays a length in texels
// whatever the instance's scale. A map normal of (0.6, 0, 0.8) gives a slope of (0.75, 0), so
// 0.5625 times shadowFilterVariance; the floor of 1.0e-6 avoids a division by zero when the
// surface stands edge-on to the map.
const char* const kSurfaceVertexBody = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in mat4 instanceModel;
layout(location = 8) in mat3 instanceNormal;
layout(location = 11) in vec4 instanceColor;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 vertexColor;
out vec2 texCoord;
#if SUN_SHADOWS
uniform vec3 sunDirection;
// World to where the four nearest blocks of the stored map start, in texels, and the depth 0..1.
uniform mat4 shadowTexelProjection;
uniform float shadowTexelSize;  // one texel in world units
uniform mat3 shadowNormalMatrix;  // world normals to the map's, whose depth runs as its x and y
uniform float shadowFilterVariance;  // of the map's filter, in its 0..1 across, squared
out vec2 shadowTexel;
out float shadowDepth;
// The variance the map's filter finds in the surface's own depth, sloping across it.
out float shadowOwnVariance;
// The steepest slope of depth across the map that is told apart, beyond a grazing sun's.
const float kSteepest = 1.0e3;
// Texels along the normal that a surface is looked up off itself.
const float kLift = 1.0;
#endif
void main() {
    vec4 world = instanceModel * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = instanceNormal * normal;
    vertexColor = color * instanceColor;
    texCoord = uv;
    gl_Position = viewProjection * world;
#if SUN_SHADOWS
    // Off the surface, on its sunny side: the map's mean depth there lies behind the point by the
    // lift over the cosine of the sun's angle, clear of its rounding at every sun angle, while
    // what stands on the surface still shadows it from its foot.
    vec3 n = normalize(worldNormal);
    float facing = dot(n, -sunDirection);
    vec3 lifted = world.xyz + n * sign(facing) * kLift * shadowTexelSize;
    vec4 mapped = shadowTexelProjection * vec4(lifted, 1.0);
    shadowTexel = mapped.xy;
    shadowDepth = mapped.z;
    vec3 mapNormal = shadowNormalMatrix * n;
    vec2 slope = min(abs(mapNormal.xy) / max(abs(mapNormal.z), 1.0e-6), vec2(kSteepest));
    shadowOwnVariance = dot(slope, slope) * shadowFilterVariance;
#endif
}
)";

// Writes the macro even when off, because the bodies test it with #if, where GLSL gives an
// undefined name no value of 0.
std::string Define(const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); }

// The version line has to come first, as GLSL allows only comments and white space before it. With
// fog alone, the body sees FOG as 1 and the other three as 0.
std::string WithVariant(const SurfaceVariant& variant, const char* body) {
    return "#version 330 core\n" + Define("SUN_SHADOWS", variant.sunShadows) + Define("FOG", variant.fog) +
           Define("TEXTURE", variant.texture) + Define("SHAPES", variant.shapes) + body;
}
}  // namespace

// Only SUN_SHADOWS changes this stage. It must match the fragment stage's setting, or that stage's
// shadow inputs have no outputs to link to.
std::string SurfaceVertex(const SurfaceVariant& variant) { return WithVariant(variant, kSurfaceVertexBody); }

// Reads the same locations 0 and 4 as the surface shader, so one vertex layout serves both passes.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 4) in mat4 instanceModel;
uniform mat4 viewProjection;
void main() {
    gl_Position = viewProjection * (instanceModel * vec4(position, 1.0));
}
)";

namespace {
// SunVisibility runs only for lit fragments facing the sun, sparing the others four fetches. Block
// joins bytes as (256 × high + low) / 65535 and halves the deviation, which the filter stores
// doubled. Wrapping adds or subtracts one map size: in a map of 1024, low -1 becomes 1023 and its
// high neighbour 0. With mean 0.4, depth 0.5 and variance 0.0025, passes is 0.0025 / 0.0125 = 0.2,
// and the cut leaves 0.11 of the light. Fog comes last, over the lit colour, and leaves alpha
// alone: at f = 1 about 37% of the surface's colour remains.
const char* const kSurfaceFragmentBody = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 vertexColor;
in vec2 texCoord;
#if TEXTURE
uniform bool hasTexture;
uniform sampler2D surfaceTexture;
#endif
uniform int shading;  // 0 lit, 1 unlit, 2 soft disc, 3 ring
uniform bool hasSun;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambient;
#if FOG
uniform float fogDensity;  // per world unit
uniform vec3 fogColor;
#endif
uniform vec3 cameraPosition;
out vec4 fragColor;
#if SUN_SHADOWS
in vec2 shadowTexel;
in float shadowDepth;
in float shadowOwnVariance;
uniform sampler2D shadowMap;  // each block's mean depth and deviation, in two bytes each
uniform float shadowMinVariance;  // of depth, for its rounding
uniform vec2 shadowFade;  // shadows fade out by the depth of view × x + y, up to the shadow distance
// One lookup: at most this share of the light passes the depths before the point, given their
// mean and variance (one-sided Chebyshev). Where the shade of two casters overlaps, that bound
// lets some light through; the cut takes it back, sharpening the edge a little.
const float kBleedCut = 0.1;
// A block's mean depth and deviation.
vec2 Block(ivec2 at) {
    const vec2 kJoin = vec2(65280.0, 255.0) / 65535.0;
    vec4 stored = texelFetch(shadowMap, at, 0);
    return vec2(dot(stored.rg, kJoin), 0.5 * dot(stored.ba, kJoin));
}
// 1 in full sun, 0 in shadow.
float SunVisibility() {
    // The depth of view is 1 / w.
    float fade = clamp(shadowFade.x / gl_FragCoord.w + shadowFade.y, 0.0, 1.0);
    // Nearer than the shadow distance, a point the camera sees lies inside the map's box.
    if (fade >= 1.0) return 1.0;
    // The four nearest blocks, blended here: a sampler may round a blended byte to a byte. Their
    // spread of depths is their own and that of their means about the blend's.
    ivec2 size = textureSize(shadowMap, 0);
    vec2 part = fract(shadowTexel);
    // The map wraps around as the box scrolls; a point nearer than the shadow distance is
    // never more than a texel outside the box.
    ivec2 low = ivec2(floor(shadowTexel));
    low += size * (ivec2(lessThan(low, ivec2(0))) - ivec2(greaterThanEqual(low, size)));
    ivec2 high = low + 1;
    high -= size * ivec2(greaterThanEqual(high, size));
    vec4 weights = vec4((1.0 - part.x) * (1.0 - part.y), part.x * (1.0 - part.y), (1.0 - part.x) * part.y, part.x * part.y);
    vec2 blocks[4] = vec2[](Block(low), Block(ivec2(high.x, low.y)), Block(ivec2(low.x, high.y)), Block(high));
    float mean = 0.0;
    for (int i = 0; i < 4; ++i) mean += weights[i] * blocks[i].x;
    float spread = 0.0;
    for (int i = 0; i < 4; ++i) {
        float off = blocks[i].x - mean;
        spread += weights[i] * (blocks[i].y * blocks[i].y + off * off);
    }
    float ahead = max(shadowDepth - mean, 0.0);
    // A surface's own slope across the filter is no sign of anything before it.
    float variance = max(spread - shadowOwnVariance, shadowMinVariance);
    float passes = variance / (variance + ahead * ahead);
    float lit = clamp((passes - kBleedCut) / (1.0 - kBleedCut), 0.0, 1.0);
    return mix(lit, 1.0, fade);
}
#else
float SunVisibility() { return 1.0; }
#endif
void main() {
    vec4 c = vertexColor;
    // Images are stored from their top row; uv has v up.
#if TEXTURE
    if (hasTexture) c *= texture(surfaceTexture, vec2(texCoord.x, 1.0 - texCoord.y));
#endif
    if (shading == 0) {
        vec3 n = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
        vec3 light = ambient;
        float facing = max(dot(n, -sunDirection), 0.0);
        if (hasSun && facing > 0.0) light += sunColor * facing * SunVisibility();
        c.rgb *= light;
    }
#if SHAPES
    if (shading >= 2) {
        float d = length(texCoord * 2.0 - 1.0);
        c.a *= shading == 2 ? pow(clamp(1.0 - d, 0.0, 1.0), 1.5)
                            : smoothstep(0.7, 0.85, d) * (1.0 - smoothstep(0.9, 1.0, d));
    }
#endif
#if FOG
    float f = fogDensity * distance(worldPosition, cameraPosition);  // no fog at density 0
    c.rgb = mix(fogColor, c.rgb, exp(-f * f));
#endif
    fragColor = c;
}
)";
}  // namespace

// Uniforms declared under a switch do not exist in a program built with it off. Without `shapes`,
// shading 2 and 3 draw plain unlit surfaces.
std::string SurfaceFragment(const SurfaceVariant& variant) { return WithVariant(variant, kSurfaceFragmentBody); }

// The rasterizer writes the depth itself, so nothing is output here. Colour and alpha play no
// part: a see-through surface drawn with this casts a full shadow.
const char* const kDepthOnlyFragment = R"(#version 330 core
void main() {}
)";

const char* const kShadowFilterFragment = R"(#version 330 core
uniform sampler2D depths;
// Of the 2×2 block up from here: the mean depth and twice the deviation, each as a high and a low
// byte. Kept apart, the deviation keeps its small values through the rounding.
out vec4 block;
// 0..1 in 16 bits, as two bytes.
vec2 Split(float value) {
    float steps = floor(clamp(value, 0.0, 1.0) * 65535.0 + 0.5);
    float high = floor(steps / 256.0);
    return vec2(high, steps - high * 256.0) / 255.0;
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float taps[4];
    float mean = 0.0;
    for (int i = 0; i < 4; ++i) {
        taps[i] = texelFetch(depths, at + ivec2(i % 2, i / 2), 0).r;
        mean += 0.25 * taps[i];
    }
    float variance = 0.0;
    for (int i = 0; i < 4; ++i) variance += 0.25 * (taps[i] - mean) * (taps[i] - mean);
    block = vec4(Split(mean), Split(2.0 * sqrt(variance)));
}
)";

// Vertices 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3): one triangle that overshoots the screen and has no seam across it. It needs no buffers,
// only a bound vertex array and a draw of three vertices.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 texCoord;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    texCoord = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Cleared depth is normally 1 as well, so the depth test must let equal depths pass or the sky
// vanishes. farPoint is left undivided because only the four homogeneous values are linear across
// the screen.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 inverseViewProjection;
// The far-plane point behind the pixel, unprojected: linear across the screen, so it is worked
// out per corner and carried across without perspective.
noperspective out vec4 farPoint;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    farPoint = inverseViewProjection * vec4(corner, 1.0, 1.0);
    // On the far plane, so a sky drawn after the solid surfaces shades only what they left open.
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The square root makes the colour change fastest near the horizon: a direction with y = 0.25 is
// already halfway to `top`.
const char* const kSkyFragment = R"(#version 330 core
noperspective in vec4 farPoint;
uniform vec3 cameraPosition;
uniform vec3 top;
uniform vec3 horizon;
uniform vec3 bottom;
out vec4 fragColor;
void main() {
    float up = normalize(farPoint.xyz / farPoint.w - cameraPosition).y;
    fragColor = vec4(mix(horizon, up >= 0.0 ? top : bottom, sqrt(abs(up))), 1.0);
}
)";

// Weights act per channel, alpha included. A weightA of ones with a weightB of zeros copies `a`.
// Neither input may be the texture being drawn into.
const char* const kCombineFragment = R"(#version 330 core
in vec2 texCoord;
uniform sampler2D a;
uniform sampler2D b;
uniform vec4 weightA;
uniform vec4 weightB;
out vec4 fragColor;
void main() {
    fragColor = texture(a, texCoord) * weightA + texture(b, texCoord) * weightB;
}
)";

// The four weights add up to 1, so an even area keeps its brightness. The offset is a share of the
// picture: 1.5 texels in a width of 200 is 0.0075.
const char* const kBlurFragment = R"(#version 330 core
in vec2 texCoord;
uniform sampler2D source;
uniform vec2 offset;  // in uv
out vec4 fragColor;
void main() {
    fragColor = 0.25 * (texture(source, texCoord + offset) + texture(source, texCoord - offset) +
                        texture(source, texCoord + vec2(offset.x, -offset.y)) +
                        texture(source, texCoord + vec2(-offset.x, offset.y)));
}
)";

}  // namespace engine::GlShaders
