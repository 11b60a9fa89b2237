// Physics step cost on the shared benchmark worlds, through our layer and through raw Bullet.
// Each iteration is one step (load + physics); the counters give median and p95 in µs and the
// shape sweeps an enemy's move costs on average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "BenchWorld.h"
#include "EngineWorldRun.h"
#include "RawBulletRun.h"

namespace bench {
namespace {

// Run before timing starts, so bodies dropping into place and first-time allocations stay out of
// the figures.
constexpr int kWarmUpSteps = 300;
constexpr int kMeasuredSteps = 3000;

using RunFactory = std::function<std::unique_ptr<BenchRun>(const BenchWorld&)>;

// Builds a fresh world for each call, so no benchmark inherits the state another left behind. An
// unreadable file skips the benchmark with the reader's message.
void StepWorld(benchmark::State& state, const std::string& file, const RunFactory& make) {
    const BenchWorld world = ReadBenchWorld(BenchWorldPath(file));
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    std::unique_ptr<BenchRun> run = make(world);
    for (int i = 0; i < kWarmUpSteps; ++i) run->Step();
    std::vector<double> micros;
    micros.reserve(kMeasuredSteps);
    // Sweep and move totals run from the first step, so the warm-up's share is subtracted later.
    const EnemyCost before = run->enemyCost();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run->Step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    const EnemyCost after = run->enemyCost();
    // Without enemies there are no moves to divide by, and the counter is left out.
    if (after.moves > before.moves) {
        state.counters["sweeps_per_move"] =
            static_cast<double>(after.sweeps - before.sweeps) / static_cast<double>(after.moves - before.moves);
    }
    std::sort(micros.begin(), micros.end());
    // With 3000 sorted samples the median is at index 1500 and the 95th percentile at 2850.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

// The lambda holds its own copies of file and make because it runs long after this call has
// returned.
void Register(const char* name, const std::string& file, RunFactory make) {
    benchmark::RegisterBenchmark(name, [file, make](benchmark::State& state) { StepWorld(state, file, make); })
        ->Iterations(kMeasuredSteps)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// Initialising this constant registers the benchmarks before main starts.
const bool registered = [] {
    Register("Engine/world-n10", "world-n10.txt", MakeEngineWorldRun);
    Register("RawBullet/world-n10", "world-n10.txt", MakeRawBulletRun);
    Register("Engine/world-n100", "world-n100.txt", MakeEngineWorldRun);
    Register("RawBullet/world-n100", "world-n100.txt", MakeRawBulletRun);
    return true;
}();

}  // namespace
}  // namespace bench
