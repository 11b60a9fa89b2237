#pragma once
// Layers 0..31 and the masks that select them.
#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;
// What a query sees when the caller names no mask: everything but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
constexpr bool MaskHas(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

}  // namespace engine
