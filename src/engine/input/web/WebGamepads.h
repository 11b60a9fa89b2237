#pragma once
// The page's gamepads in the browser's standard mapping, read at the start of each frame and fed
// to the same controller source the desktop's SDL events feed, so they give the same input names.
#include <array>
#include <map>

#include "engine/input/GamepadSource.h"

namespace engine {

class WebGamepads final : public GamepadSource {
public:
    InputFrame TakeFrame(float frameSeconds) override;

private:
    struct Seen {
        std::array<bool, static_cast<std::size_t>(PadButton::Count)> buttons{};
    };
    void Read(int index);

    std::map<int, Seen> seen_;  // by the page's gamepad index, while connected
};

}  // namespace engine
