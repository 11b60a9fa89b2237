#pragma once
// A benchmark world read from a text dump: one body per line (see the worlds' README).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

struct BenchBody {
    enum class Kind { Static, Player, Enemy, Box };
    Kind kind = Kind::Static;
    engine::Vec3 origin{0.0f};
    engine::Quat rotation = engine::kIdentity;
    engine::Vec3 halfExtents{0.0f};  // static, box
    float radius = 0.0f;             // player, enemy
    float cylinder = 0.0f;           // player, enemy: height without the caps
    float mass = 0.0f;               // box
};

struct BenchWorld {
    std::vector<BenchBody> bodies;
    std::string error;  // empty when the file was read
};

BenchWorld ReadBenchWorld(const std::string& path);
// Where the world files live: $KUROKUMO_BENCH_WORLDS, else the shared folder next to the source.
std::string BenchWorldPath(const std::string& name);

}  // namespace bench
