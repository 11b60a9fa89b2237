/*
 * Passes the game's requests on to the engine, the browser callback and the system's busy sign.
 * OpenUrl lets only addresses that IsOpenableUrl accepts reach the callback, whichever one is set.
 * The sign follows activityIndicator_, which StartActivityIndicator sets and the sceneLoaded
 * handler from the constructor clears.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/platform/SystemBusySign.h"

namespace engine {

namespace {
// Only `text` is lowered, so `prefix` has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// The refused text goes into the log with its control characters masked, so it cannot forge lines.
std::string Printable(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, '?');
    return shown;
}
}  // namespace

Application::Application(Engine& engine) : engine_(engine), browser_(OpenInSystemBrowser) {
    engine_.scenes().sceneLoaded += [this](const std::string&) { StopActivityIndicator(); };
}

void Application::StartActivityIndicator() {
    activityIndicator_ = true;
    ShowSystemBusySign(true);
}

void Application::StopActivityIndicator() {
    // The handler runs on every scene load, including those for which no sign was asked.
    if (!activityIndicator_) return;
    activityIndicator_ = false;
    ShowSystemBusySign(false);
}

void Application::Quit() { engine_.Quit(); }

bool Application::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the unsigned cast, bytes from 0x80 up, as in UTF-8 text, would be negative where
        // char is signed and be refused as control characters.
        return byte <= ' ' || byte == 0x7f;
    });
    return clean && !rest.empty() && rest.front() != '/';
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refusing to open \"" + Printable(url) + "\": only http:// and https:// addresses are opened");
        return false;
    }
    return browser_(std::string(url));
}

}  // namespace engine
