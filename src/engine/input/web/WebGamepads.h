#pragma once
// The page's gamepads in the browser's standard mapping, read at the start of each frame and fed
// to the same controller source the desktop's SDL events feed, so they give the same input names.
#include <array>
#include <map>

#include "engine/input/GamepadSource.h"

namespace engine {

class Pointers;

class WebGamepads final : public GamepadSource {
  public:
    // A button pressed counts as the player leaving touch, as on the desktop.
    explicit WebGamepads(Pointers& pointers) : pointers_(pointers) {}
    InputFrame TakeFrame(float frameSeconds) override;

  private:
    struct Seen {
        std::array<bool, static_cast<std::size_t>(PadButton::Count)> buttons{};
    };
    void Read(int index);

    Pointers& pointers_;
    std::map<int, Seen> seen_;  // by the page's gamepad index, while connected
};

}  // namespace engine
