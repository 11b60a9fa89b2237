/*
 * Gathers the shown widgets in drawing order and uses that list forwards to draw and backwards to
 * find what a press hits, so the two agree on what is on top. A press is remembered by pointer id,
 * and later moves and the release go to that widget without a new search. The list is rebuilt for
 * each use, so it follows changes in the scene.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/content/AssetPath.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/Pointers.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Walks depth first, an object's own widgets before its children. An inactive object or a widget
// that is not shown ends the walk for the whole subtree, while a disabled widget is only skipped
// and its children are still visited.
void Collect(const Transform& node, bool isRoot, std::vector<Widget*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // isRoot keeps the walk from stopping at the very canvas it started from.
    if (!isRoot && object.GetComponent<Canvas>()) return;  // a canvas of its own draws on its own
    for (Widget* widget : object.GetComponents<Widget>()) {
        if (!widget->enabled()) continue;
        if (!widget->shown()) return;
        out.push_back(widget);
    }
    for (const Transform* child : node.children()) Collect(*child, false, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine.Service<RenderSystem>().AddOverlayPass(*this);
    engine.Service<Pointers>().AddListener(*this);
}

std::vector<Widget*> UiSystem::Widgets() const {
    std::vector<Canvas*> canvases = engine_.scene().FindObjectsOfType<Canvas>();
    // A stable sort leaves canvases with equal sortOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Widget*> widgets;
    for (const Canvas* canvas : canvases) Collect(canvas->transform(), true, widgets);
    return widgets;
}

ReadError UiSystem::LoadSprite(std::string_view name, Sprite& out) {
    if (const auto known = sprites_.find(name); known != sprites_.end()) {
        out = known->second;
        return std::nullopt;
    }
    std::filesystem::path file;
    if (auto error = ResolveAssetPath(engine_.Service<Resources>().contentRoot() / "sprites",
                                      std::string(name) + ".png", file)) {
        return error;
    }
    std::string error;
    auto image = Image::Load(file.string(), error);
    if (!image) return error;
    out = std::make_shared<const Image>(std::move(*image));
    // Reached only after a successful load, so a name that failed is tried again at the next
    // request.
    sprites_.emplace(std::string(name), out);
    return std::nullopt;
}

bool UiSystem::OnPointer(const PointerEvent& event) {
    const auto& render = engine_.Service<RenderSystem>();
    const Vec2 screen{static_cast<float>(render.width()), static_cast<float>(render.height())};
    // Event positions are fractions of the screen: 0.5 on a width of 1920 becomes 960 px.
    UiPointer pointer{event.id, event.position * screen, false};
    if (event.phase != PointerPhase::Down) {
        const auto held = held_.find(event.id);
        // A pointer whose press hit no widget has no entry, so its moves and release are reported
        // as not handled.
        if (held == held_.end()) return false;
        Widget* widget = held->second.get();
        // The widget was taken out beforehand, since erasing invalidates `held`.
        if (event.phase == PointerPhase::Up) held_.erase(held);
        if (!widget) return true;  // destroyed while pressed
        // The widget hears of a move or release outside its rectangle too, and can tell by this
        // flag.
        pointer.inside = widget->screenRect().Contains(pointer.position);
        event.phase == PointerPhase::Up ? widget->PointerUp(pointer) : widget->PointerMove(pointer);
        return true;
    }
    Widget* widget = TopmostAt(pointer.position);
    if (!widget) return false;
    pointer.inside = true;
    held_[event.id] = widget;
    widget->PointerDown(pointer);
    return true;
}

Widget* UiSystem::TopmostAt(Vec2 pixels) const {
    // The topmost widget is drawn last.
    const std::vector<Widget*> widgets = Widgets();
    for (auto each = widgets.rbegin(); each != widgets.rend(); ++each) {
        if ((*each)->Interactive() && (*each)->screenRect().Contains(pixels)) return *each;
    }
    return nullptr;
}

void UiSystem::AppendOverlay(std::vector<OverlayQuad>& overlay, int, int) {
    const std::vector<Widget*> widgets = Widgets();
    if (widgets.empty()) return;
    // The font may be null, in which case the painter leaves text out and still draws quads.
    UiPainter painter(overlay, engine_.Service<RenderSystem>().font());
    for (const Widget* widget : widgets) widget->Draw(painter);
}

}  // namespace engine
