/*
 * Holds the small steps that the menu controllers share, so that they treat panels, clicks, audio
 * and quitting alike. The helpers for panels, clicks and music accept empty references and then do
 * nothing, which lets a scene leave fields unset. The others reach engine services through the
 * component that calls them.
 */
#include "menus/MenuActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "persistence/Settings.h"

namespace kurokumo {

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

engine::AudioSource& AddClickSource(engine::Component& owner) {
    engine::AudioSource& source = owner.gameObject().AddComponent<engine::AudioSource>();
    // Without this the new source could sound as soon as its object wakes, instead of waiting for
    // PlayClick.
    source.playOnAwake = false;
    return source;
}

void PlayClick(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!source) return;
    source->clip = clip;
    source->Play();
}

// An empty carrier and a carrier without an audio source end the same way: the store is not read
// and no volume changes.
void ApplyStoredMusicVolume(const engine::Ref<engine::GameObject>& carrier, persistence::Preferences& progress) {
    engine::AudioSource* music = carrier ? carrier->GetComponent<engine::AudioSource>() : nullptr;
    if (music) music->volume = persistence::Read(progress.store(), persistence::keys::kMusicValue);
}

void OpenStorePage(engine::Component& caller) {
    const std::string& address = persistence::Settings::Current().storePage;
    // Returns before the application service is touched. The caller is not told, so whatever it
    // does next, such as closing a panel, still happens.
    if (address.empty()) {
        engine::Log::Warning("no store page is set (storePage in settings.json)");
        return;
    }
    caller.engine().Service<engine::Application>().OpenUrl(address);
}

// Acts on the audio system as a whole and not on one source, so a screen that passes true needs a
// way out that passes false.
void SetAudioPaused(engine::Component& caller, bool paused) {
    caller.engine().Service<engine::AudioSystem>().SetPaused(paused);
}

void QuitGame(engine::Component& caller) { caller.engine().Service<engine::Application>().Quit(); }

}  // namespace kurokumo
