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

    // The system's busy sign while a scene loads (the wait cursor on a desktop); it goes when the
    // next scene has loaded.
    void StartActivityIndicator();
    bool activityIndicatorShown() const { return activityIndicator_; }

private:
    void StopActivityIndicator();

    Engine& engine_;
    Browser browser_;
    bool activityIndicator_ = false;
};

}  // namespace engine
