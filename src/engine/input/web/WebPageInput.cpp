/*
 * Turns browser events into engine input. Each callback gets its WebPageInput back through the
 * user pointer, then hands keys, wheel and buttons to the KeyboardMouseSource and positions to
 * Pointers. For the left mouse button Pointers is asked first, and the game's source gets the
 * press or release only if it was not taken. The return value tells the browser whether to skip
 * its own default action.
 */
#include "engine/input/web/WebPageInput.h"

#include <emscripten/html5.h>

#include "engine/core/Engine.h"
#include "engine/input/DomKeys.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/input/Pointers.h"
#include "engine/input/web/WebGamepads.h"

namespace engine {
namespace {

constexpr unsigned short kLeftButton = 0;  // MouseEvent.button
constexpr unsigned short kRightButton = 2;
constexpr int kTouchDevice = 0;  // the page has one touch surface

WebPageInput& Of(void* user) {
    return *static_cast<WebPageInput*>(user);
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    WebPageInput& input = Of(user);
    // The location tells apart keys that share a name, such as the left and right Shift. A key
    // with no KeyCode is left wholly to the browser.
    const std::optional<KeyCode> key = KeyFromDom(event->key, static_cast<int>(event->location));
    if (!key) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down) input.pointers().NoteDesktopInput();
    // Auto-repeat sends further keydowns while a key is held; only the first one sets the key. A
    // keyup passes whatever its repeat flag says, so a key cannot stay stuck down.
    if (!event->repeat || !down) input.keyboardMouse().SetKey(*key, down);
    // The browser keeps its shortcuts (reload, full screen, its tools); the game's keys do not
    // scroll the page.
    const bool browserShortcut =
        event->ctrlKey || event->metaKey || (*key >= KeyCode::F1 && *key <= KeyCode::F12);
    // The key has been set by now either way: Ctrl+R reaches the game's source and still reloads
    // the page.
    return browserShortcut ? EM_FALSE : EM_TRUE;
}

// Position as a fraction of the canvas's CSS size, the unit mouse and touch events use, not of its
// drawing buffer. On an 800 by 600 canvas, (200, 300) gives (0.25, 0.5). The result is not clamped
// to 0..1.
Vec2 Fraction(const WebPageInput& input, long x, long y) {
    double width = 0.0, height = 0.0;
    emscripten_get_element_css_size(input.selector().c_str(), &width, &height);
    // A canvas that is not laid out has no size; this avoids dividing by zero.
    if (width <= 0.0 || height <= 0.0) return Vec2(0.0f);
    return {static_cast<float>(static_cast<double>(x) / width),
            static_cast<float>(static_cast<double>(y) / height)};
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    WebPageInput& input = Of(user);
    Pointers& pointers = input.pointers();
    KeyboardMouseSource& keyboardMouse = input.keyboardMouse();
    const Vec2 at = Fraction(input, event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // While a widget holds the mouse, movement drags it by position; otherwise the relative
        // movement goes to the game, which also works when the cursor is locked.
        if (pointers.IsTaken(PointerEvent::kMouse)) {
            pointers.Dispatch({PointerEvent::kMouse, PointerPhase::Move, at, false});
        } else {
            keyboardMouse.MoveMouse(static_cast<float>(event->movementX),
                                    static_cast<float>(event->movementY));
        }
        return EM_TRUE;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (down) pointers.NoteDesktopInput();
    using MouseButton = KeyboardMouseSource::MouseButton;
    const MouseButton button = event->button == kLeftButton    ? MouseButton::Left
                               : event->button == kRightButton ? MouseButton::Right
                                                               : MouseButton::Other;
    // The && keeps other buttons from being dispatched at all, so they go straight to the game.
    const bool taken =
        button == MouseButton::Left &&
        pointers.Dispatch({PointerEvent::kMouse, down ? PointerPhase::Down : PointerPhase::Up, at, false});
    if (!taken) keyboardMouse.SetMouseButton(button, down);
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
    WebPageInput& input = Of(user);
    input.pointers().NoteDesktopInput();
    // The page scrolls down for a positive delta; a notch away from the player reads as positive.
    if (event->deltaY != 0.0) input.keyboardMouse().TurnWheel(event->deltaY < 0.0 ? 1.0f : -1.0f);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    WebPageInput& input = Of(user);
    // A cancelled touch counts as lifted, so no finger stays down when the browser takes the touch
    // over.
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
                                                                    : PointerPhase::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that did not change; without this, lifting one finger would
        // send Up for the others still resting.
        if (!touch.isChanged) continue;
        const int id = static_cast<int>(touch.identifier);
        input.pointers().Dispatch({id, phase, Fraction(input, touch.targetX, touch.targetY), true});
        if (phase != PointerPhase::Move)
            input.keyboardMouse().SetFinger(kTouchDevice, id, phase == PointerPhase::Down);
    }
    return EM_TRUE;  // no mouse echo, no page zoom or scroll
}

}  // namespace

WebPageInput::WebPageInput(Engine& engine, std::string selector)
    : keyboardMouse_(engine.Service<Input>().AddSource<KeyboardMouseSource>()),
      pointers_(engine.Service<Pointers>()),
      selector_(std::move(selector)) {
    engine.Service<Input>().AddSource<WebGamepads>(pointers_);
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    // Taken from the member, since the parameter has been moved from.
    const char* canvas = selector_.c_str();
    emscripten_set_keydown_callback(window, this, true, OnKey);
    emscripten_set_keyup_callback(window, this, true, OnKey);
    emscripten_set_mousedown_callback(canvas, this, true, OnMouse);
    // On the window, unlike mousedown, so a button released outside the canvas is still seen as
    // released.
    emscripten_set_mouseup_callback(window, this, true, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, true, OnMouse);
    emscripten_set_wheel_callback(canvas, this, true, OnWheel);
    emscripten_set_touchstart_callback(canvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, true, OnTouch);
    emscripten_set_touchend_callback(canvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, true, OnTouch);
}

WebPageInput::~WebPageInput() {
    // Clears every listener set through Emscripten's HTML5 API, not just the ones registered here.
    emscripten_html5_remove_all_event_listeners();
}

}  // namespace engine
