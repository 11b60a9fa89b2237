#pragma once
// One way of stepping a benchmark world: through our physics layer or through raw Bullet.
namespace bench {

class BenchRun {
public:
    virtual ~BenchRun() = default;
    // The per-step load and one physics step.
    virtual void Step() = 0;
};

}  // namespace bench
