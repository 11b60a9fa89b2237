#pragma once
// What the game asks of the system around it: to quit, and to show a web page.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class Application : public EngineService {
public:
    // Starts whatever shows `url`; false when it could not.
    using Browser = std::function<bool(const std::string& url)>;

    explicit Application(Engine& engine);

    void Quit();
    // Only http:// and https:// addresses without spaces or control characters are opened; anything
    // else is refused with a log line. Returns whether the browser was started.
    bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // The system browser by default (xdg-open; a new tab in the browser build).
    void SetBrowser(Browser browser) { browser_ = std::move(browser); }

private:
    Engine& engine_;
    Browser browser_;
};

}  // namespace engine
