/*
 * Caches clip files by path and animates the tracked players that are active and enabled, once per
 * frame.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"

namespace engine {

ClipFileLoad AnimationSystem::LoadClips(const std::filesystem::path& file) {
    // Normalising lets "clips/./a.json" and "clips/a.json" share one entry; a relative and an
    // absolute path still count as two.
    const std::string key = file.lexically_normal().string();
    if (const auto found = files_.find(key); found != files_.end()) return {found->second, {}};
    ClipFileLoad load = ClipFile::Load(file);
    // A failed load is not kept, so the next call reads the file again.
    if (load) files_.emplace(key, load.clips);
    return load;
}

void AnimationSystem::BeforeLateUpdate() {
    const float deltaTime = engine_.time().deltaTime;
    for (ClipPlayer* player : players_) {
        if (player->isActiveAndEnabled()) player->Animate(deltaTime);
    }
}

void AnimationSystem::Forget(ClipPlayer& player) {
    std::erase(players_, &player);
}

}  // namespace engine
