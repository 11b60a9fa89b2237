/*
 * Ties the names used in content files to widget types and gives sprite fields a loader. It first
 * asks for the UI system, whose constructor signs up for overlay drawing and pointer events.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonNavigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/TouchLookPad.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry, Engine& engine) {
    engine.Service<UiSystem>();  // widgets hear pointers from the first frame on
    registry.Register<Canvas>("Canvas");
    registry.Register<Panel>("Panel");
    // The registered name differs from the class name here; content refers to the string, so
    // changing it breaks files that use it.
    registry.Register<UiImage>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<ButtonNavigation>("ButtonNavigation");
    registry.Register<Slider>("Slider");
    registry.Register<TouchControls>("TouchControls");
    registry.Register<TouchStick>("TouchStick");
    registry.Register<TouchLookPad>("TouchLookPad");
    registry.Register<TouchButton>("TouchButton");
    // The engine is captured by reference and must outlive the registry's use of this loader.
    // Going through LoadSprite lets fields that name the same sprite share one image.
    registry.RegisterAsset<Sprite>("a sprite", [&engine](std::string_view name, Sprite& out) {
        return engine.Service<UiSystem>().LoadSprite(name, out);
    });
}

}  // namespace engine
