#pragma once
// The water volumes something is in, from its trigger enters and exits. Each of its colliders
// (a body, a sword in hand) reports its own enter and exit, and volumes may overlap, so it counts
// touches per volume: it is in the water until the last touch of the last volume ends.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace kurokumo {

class WaterContacts {
  public:
    // True when this touch takes it into the water.
    bool Enter(engine::Collider& volume);
    // True when this touch ending takes it out of the water; an exit never entered changes nothing.
    bool Leave(engine::Collider& volume);
    bool inWater() const { return latest() != nullptr; }
    // The volume entered last among those it is still in; null when dry.
    engine::Collider* latest() const;
    void Clear() { touches_.clear(); }

  private:
    struct Touch {
        engine::Ref<engine::Collider> volume;
        int count = 0;
    };
    std::vector<Touch>::iterator Find(const engine::Collider& volume);

    std::vector<Touch> touches_;  // in order of first entry, the latest last
};

}  // namespace kurokumo
