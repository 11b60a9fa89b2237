// kurokumo in the browser: the page passes the command line (its start scene), the game runs on
// the browser's animation frames until the page closes.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Pointers.h"
#include "engine/input/web/WebPageInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/WebLoop.h"
#include "engine/prefs/web/IndexedDbSync.h"
#include "persistence/Preferences.h"

namespace {

constexpr const char* kCanvas = "#canvas";

// Everything the page's frames use; it lives as long as the page.
struct Game {
    engine::Engine engine;
    std::unique_ptr<engine::WebPageInput> input;
    std::unique_ptr<engine::WebLoop> loop;
    explicit Game(std::uint32_t seed) : engine(seed) {}
};
Game* game = nullptr;

// clang-format off
EM_JS(void, kurokumo_page_failed, (const char* message), {
    if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(message));
});
// clang-format on

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "kurokumo: %s\n", message.c_str());
    kurokumo_page_failed(message.c_str());
    return code;
}

EM_BOOL SaveWhenHidden(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // A phone may end a hidden page without notice.
    if (event->hidden) persistence::Preferences::Instance().Save();
    return EM_FALSE;
}

}  // namespace

// For the page's read-out and its test: where the hero stands, "[x, y, z]", or "null".
extern "C" EMSCRIPTEN_KEEPALIVE const char* kurokumo_hero_position() {
    static std::string text;
    const engine::GameObject* hero = game ? game->engine.scene().FindWithTag("Player") : nullptr;
    if (!hero) return "null";
    const engine::Vec3 at = hero->transform().position();
    text = "[" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + "]";
    return text.c_str();
}

// For the page's test: the scene that plays now, or "" before the first one has loaded.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kurokumo_active_scene() {
    return game ? game->engine.scenes().activeName().c_str() : "";
}

// For the page's test: a value kept in the preference store, saved at once as the game saves.
extern "C" EMSCRIPTEN_KEEPALIVE void kurokumo_store_int(const char* key, int value) {
    engine::PreferenceStore& store = persistence::Preferences::Instance().store();
    store.SetInt(key, value);
    store.Save();
}

extern "C" EMSCRIPTEN_KEEPALIVE int kurokumo_stored_int(const char* key) {
    return persistence::Preferences::Instance().store().GetInt(key, -1);
}

// For the page's test: the game's own way to show an address.
extern "C" EMSCRIPTEN_KEEPALIVE int kurokumo_open_url(const char* url) {
    return game && game->engine.Service<engine::Application>().OpenUrl(url) ? 1 : 0;
}

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    const app::CommandLine& options = parsed.options;
    persistence::Preferences::UseDataDirectory(options.dataDir.value_or(engine::kBrowserDataDirectory));
    engine::SyncSavesToIndexedDb();
    persistence::Preferences::Instance();

    game = new Game(options.seed);
    engine::Engine& engine = game->engine;
    std::string error;
    auto canvas = engine::WebCanvas::Open(kCanvas, error);
    if (!canvas) return Fail(error, 1);
    game->loop = engine::WebLoop::Open(engine, std::move(canvas), error);
    if (!game->loop) return Fail(error, 1);
    game->input = std::make_unique<engine::WebPageInput>(engine, kCanvas);
    engine.Service<engine::Pointers>().forceTouch = options.touch;
    engine.Service<engine::AudioSystem>().OpenDevice();
    emscripten_set_visibilitychange_callback(nullptr, false, SaveWhenHidden);

    if (auto contentError = app::SetUpContent(engine, app::ContentRoot())) return Fail(*contentError, 2);
    if (auto sceneError = engine.scenes().LoadNow(options.scene.value_or("Practice")))
        return Fail(*sceneError, 2);
    game->loop->Run();
}
