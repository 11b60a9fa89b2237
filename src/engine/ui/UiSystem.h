#pragma once
// Draws every canvas's widgets over the 3-D view and hands them the pointers that land on them.
// Widgets draw in tree order (parents under their children, earlier siblings under later ones,
// canvases by sort order); a press goes to the topmost widget under it that takes presses, and
// stays with it until released. Lives as long as the engine.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerListener.h"
#include "engine/render/OverlayPass.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Engine;
class Widget;

class UiSystem : public EngineService, public PointerListener, public OverlayPass {
public:
    explicit UiSystem(Engine& engine);

    // The shown widgets of the scene, bottom first.
    std::vector<Widget*> Widgets() const;

    // The widget a press at `pixels` would reach: the topmost interactive one there, or null.
    Widget* TopmostAt(Vec2 pixels) const;

    // <content root>/sprites/NAME.png, read once and kept.
    ReadError LoadSprite(std::string_view name, Sprite& out);

    bool OnPointer(const PointerEvent& event) override;
    void AppendOverlay(std::vector<OverlayQuad>& overlay, int width, int height) override;

private:
    Engine& engine_;
    std::map<int, Ref<Widget>> held_;  // pointer id → the widget it pressed
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
