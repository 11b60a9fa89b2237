#pragma once
// The page's keyboard, mouse and touch events, fed to the same input source and pointers as SDL's
// events on the desktop, and its gamepads (WebGamepads), so the game reads the same input names. A mouse
// press that a widget takes never reaches the game as an attack or as look input.
#include <string>

namespace engine {

class Engine;
class KeyboardMouseSource;
class Pointers;

class WebPageInput {
  public:
    // Listens on the page's window (keys) and on the canvas named by `selector`; the object must
    // live as long as the page.
    WebPageInput(Engine& engine, std::string selector);
    ~WebPageInput();
    WebPageInput(const WebPageInput&) = delete;
    WebPageInput& operator=(const WebPageInput&) = delete;

    KeyboardMouseSource& keyboardMouse() { return keyboardMouse_; }
    Pointers& pointers() { return pointers_; }
    const std::string& selector() const { return selector_; }

  private:
    KeyboardMouseSource& keyboardMouse_;
    Pointers& pointers_;
    std::string selector_;
};

}  // namespace engine
