/*
 * Tracks which water volumes are being touched and how often, and reports only the changes between
 * dry and wet. Enter and Leave both compare the state before and after their own change.
 */
#include "hero/WaterContacts.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace kurokumo {

std::vector<WaterContacts::Touch>::iterator WaterContacts::Find(const engine::Collider& volume) {
    // A volume destroyed without an exit no longer holds anything in the water.
    std::erase_if(touches_, [](const Touch& touch) { return touch.volume == nullptr; });
    return std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.volume == &volume; });
}

bool WaterContacts::Enter(engine::Collider& volume) {
    const bool wasDry = !inWater();
    const auto held = Find(volume);
    // A volume entered again keeps its count but moves to the end, which makes it the latest.
    Touch touch = held == touches_.end() ? Touch{&volume, 0} : *held;
    if (held != touches_.end()) touches_.erase(held);
    ++touch.count;
    touches_.push_back(touch);
    return wasDry;
}

bool WaterContacts::Leave(engine::Collider& volume) {
    const bool wasWet = inWater();
    const auto held = Find(volume);
    // With body and sword in one volume the count is 2; the first exit leaves 1, so it is still
    // wet.
    if (held != touches_.end() && --held->count == 0) touches_.erase(held);
    return wasWet && !inWater();
}

engine::Collider* WaterContacts::latest() const {
    for (auto touch = touches_.rbegin(); touch != touches_.rend(); ++touch) {
        if (touch->volume) return touch->volume.get();
    }
    return nullptr;
}

}  // namespace kurokumo
