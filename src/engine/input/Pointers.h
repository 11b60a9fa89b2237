#pragma once
// Pointers on the screen (the mouse and each finger) handed to whatever is drawn there. A press
// that a listener takes belongs to it until released, so a drag that starts on a widget stays
// with that widget. Also owns the touch input source that on-screen controls feed, plays the
// touches of a scripted timeline, and remembers whether the player last used touch.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/input/PointerListener.h"
#include "engine/input/TimelineStep.h"

namespace engine {

class Engine;
class TouchInput;

class Pointers : public EngineService {
public:
    explicit Pointers(Engine& engine);

    // Listeners are asked in the order they were added; they live as long as the engine.
    void AddListener(PointerListener& listener);

    // Returns whether the event's pointer is (still) taken by a listener.
    bool Dispatch(const PointerEvent& event);
    bool IsTaken(int id) const { return owners_.contains(id); }
    std::size_t fingersDown() const { return fingers_.size(); }

    // Touch since the last keyboard, mouse or controller press; `--touch` forces it.
    bool touchLast() const { return touchLast_ || forceTouch; }
    void NoteDesktopInput() { touchLast_ = false; }
    bool forceTouch = false;

    // The touches of a timeline, by its frames: frame 1 is the next frame the input reads.
    void PlayTouches(const std::vector<TimelineStep>& steps);

    TouchInput& touchInput() { return touchInput_; }

private:
    void PlayScriptFrame();

    TouchInput& touchInput_;
    std::vector<PointerListener*> listeners_;
    std::map<int, PointerListener*> owners_;  // pointer id → the listener that took it
    std::map<int, Vec2> fingers_;             // fingers down now → where
    bool touchLast_ = false;

    struct ScriptedTouch {
        std::int64_t frame;
        PointerEvent event;
    };
    std::vector<ScriptedTouch> script_;  // by frame
    std::size_t nextTouch_ = 0;
    std::int64_t frame_ = 0;  // frames read since the script started
};

}  // namespace engine
