#pragma once
// A fingerprint of where everything in a scene is: equal hashes after the same frames, seed and
// input mean the run replayed exactly.
#include <cstdint>

namespace engine {

class Scene;

std::uint64_t StateHash(const Scene& scene);

}  // namespace engine
