// kurokumo-clipshot: a picture of a clip viewer scene holding one clip at one moment.
//
//   kurokumo-clipshot SCENE.json CLIP SECONDS OUTPUT.png
//
// Loads the scene file (content/scenes/ClipViewer.json, or a variant with its own camera and
// props), starts its viewer paused at SECONDS into CLIP, renders a few frames and saves the last
// one. tools/cliptool/poses.sh makes the pictures in docs/poses with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combat/CombatRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/RenderRegistration.h"
#include "hero/HeroRegistration.h"
#include "viewer/ClipViewer.h"
#include "viewer/ViewerRegistration.h"

namespace {

constexpr long kFramesToSettle = 3;  // the pose is written and drawn by then

int Fail(const std::string& message) {
    std::fprintf(stderr, "kurokumo-clipshot: %s\n", message.c_str());
    return 2;
}

bool ParseNumber(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Fail("usage: kurokumo-clipshot SCENE.json CLIP SECONDS OUTPUT.png");
    const std::string sceneFile = argv[1];
    float seconds = 0.0f;
    if (!ParseNumber(argv[3], seconds)) return Fail(std::string("not a number of seconds: ") + argv[3]);

    engine::Engine engine;
    engine::GameLoopOptions options;
    options.frames = kFramesToSettle;
    options.screenshotPath = argv[4];
    std::string error;
    auto loop = engine::GameLoop::Open(engine, options, error);
    if (!loop) return Fail(error);

    engine::Resources& resources = engine.Service<engine::Resources>();
    resources.SetContentRoot(KUROKUMO_CONTENT_DIR);
    engine::RegisterAnimComponents(resources.registry(), engine);
    engine::RegisterRenderComponents(resources.registry());
    kurokumo::RegisterViewerComponents(resources.registry());
    // The sword models carry their trails and the hand swords their cutting edge.
    engine::RegisterPhysicsComponents(resources.registry());
    kurokumo::RegisterHeroComponents(resources.registry());
    kurokumo::RegisterCombatComponents(resources.registry());
    if (auto loadError = engine::LoadSceneFile(engine.scene(), resources, sceneFile)) return Fail(*loadError);
    const auto viewers = engine.scene().FindObjectsOfType<kurokumo::ClipViewer>();
    if (viewers.empty()) return Fail(sceneFile + ": no ClipViewer in the scene");
    viewers.front()->startClip = argv[2];
    viewers.front()->startTime = seconds;
    viewers.front()->startPaused = true;
    if (auto runError = loop->Run()) return Fail(*runError);
    if (viewers.front()->clipName() != argv[2]) return Fail(sceneFile + ": no clip '" + argv[2] + "' to show");
    return 0;
}
