/*
 * Gives access to the raw Bullet run through one factory function.
 */
#pragma once
#include <memory>

#include "BenchRun.h"
#include "BenchWorld.h"

namespace bench {

std::unique_ptr<BenchRun> MakeRawBulletRun(const BenchWorld& world);

}  // namespace bench
