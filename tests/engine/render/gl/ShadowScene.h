#pragma once
// What the shadow tests share: boxes standing in a scene, drawn in a window without pacing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine::shadow_scene {

inline GameObject& AddBox(Scene& scene, const char* name, const Vec3& position, const Vec3& scale, const Color& color) {
    GameObject& box = scene.CreateObject(name);
    box.transform().SetPosition(position);
    box.transform().SetLocalScale(scale);
    box.AddComponent<MeshRenderer>(PrimitiveType::Box, color);
    return box;
}

// A grey floor, its top at y = 0, `side` m across.
inline GameObject& AddFloor(Scene& scene, float side) {
    return AddBox(scene, "Floor", {0, -0.05f, 0}, {side, 0.1f, side}, Color(0.8f, 0.8f, 0.8f, 1));
}

// The sun, shining along the forward of these Euler angles.
inline Light& AddSun(Scene& scene, const Vec3& angles) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles(angles);
    return sun.AddComponent<Light>();
}

// The main camera at `position`, turned by these Euler angles.
inline Camera& AddMainCamera(Scene& scene, const Vec3& position, const Vec3& angles) {
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition(position);
    eye.transform().SetEulerAngles(angles);
    return eye.AddComponent<Camera>();
}

// Opens the window and draws `frames` frames; the last one is read back into `picture`.
inline void DrawFrames(Engine& engine, int frames, std::unique_ptr<GameLoop>& loop, Image& picture) {
    GameLoopOptions unpaced;
    unpaced.window.vsync = unpaced.paceFrames = false;
    std::string error;
    loop = GameLoop::Open(engine, unpaced, error);
    ASSERT_TRUE(loop) << error;
    for (int frame = 0; frame < frames; ++frame) ASSERT_TRUE(loop->Step(error)) << error;
    auto image = engine.Service<RenderSystem>().renderer().ReadPixels(error);
    ASSERT_TRUE(image) << error;
    picture = std::move(*image);
}

}  // namespace engine::shadow_scene
