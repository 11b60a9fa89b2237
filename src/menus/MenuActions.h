#pragma once
// What several menu screens do alike: switch panels, click, set a music source's volume, open the
// store page, quit.
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class GameObject;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

// A source added to `owner`'s object for the menu's click.
engine::AudioSource& AddClickSource(engine::Component& owner);
void PlayClick(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip);

// The volume of the music source carried by `carrier`, from the stored "MusicValue".
void ApplyStoredMusicVolume(const engine::Ref<engine::GameObject>& carrier, persistence::Preferences& progress);

// The store page of the settings, through the safe opener.
void OpenStorePage(engine::Component& caller);
void SetAudioPaused(engine::Component& caller, bool paused);
void QuitGame(engine::Component& caller);

}  // namespace kurokumo
