/*
 * Collects the hero's events during a frame and writes them with a snapshot of hero, camera, game
 * and enemies as one JSON line at its end. BeginFrame looks for a hero until one is followed, and
 * ListenTo then hooks handlers that put each event into events_. EndFrame builds the line from the
 * live components, writes it and empties events_ for the next frame. Until Open succeeds, nothing
 * is hooked or written.
 */
#include "app/HeroTrace.h"

#include "camera/HeroCamera.h"
#include "enemies/EnemyNinja.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroStateNames.h"
#include "hero/HeroSwim.h"

namespace app {
namespace {

using nlohmann::json;

json Vector(const engine::Vec3& v) { return json::array({v.x, v.y, v.z}); }

// The hero camera's mode and the pose and look of the camera object it moves.
json CameraState(const engine::GameObject& hero) {
    const auto* heroCamera = hero.GetComponent<kurokumo::HeroCamera>();
    // Returning nullptr makes the value a JSON null, so a hero without a camera still yields a
    // valid line.
    if (!heroCamera || !heroCamera->cam) return nullptr;
    const engine::Transform& cam = *heroCamera->cam;
    const auto* lens = cam.gameObject().GetComponent<engine::Camera>();
    const auto* blur = cam.gameObject().GetComponent<engine::MotionBlur>();
    // DeltaAngle turns the pitch into a signed angle around 0, so 350 degrees is written as -10. A
    // blurAmount of null means there is no blur component, while 0 also covers one that is
    // switched off.
    return {{"mode", kurokumo::NameOf(heroCamera->camState)}, {"position", Vector(cam.position())},
            {"yaw", cam.eulerAngles().y}, {"pitch", engine::DeltaAngle(0.0f, cam.eulerAngles().x)},
            {"fieldOfView", lens ? json(lens->fieldOfView) : json(nullptr)},
            {"blurAmount", !blur ? json(nullptr) : json(blur->enabled() ? blur->blurAmount : 0.0f)}};
}

// With no enemies in the scene this stays an empty array, not null.
json Enemies(const engine::Scene& scene) {
    json enemies = json::array();
    scene.ForEachObjectOfType<kurokumo::EnemyNinja>([&](const kurokumo::EnemyNinja* ninja) {
        enemies.push_back({{"kind", ninja->kind()}, {"name", ninja->gameObject().name()},
                           {"position", Vector(ninja->transform().position())}, {"velocity", Vector(ninja->velocity())},
                           {"health", ninja->health}, {"clip", ninja->playingClip()}, {"alive", ninja->isAlive}});
    });
    return enemies;
}

}  // namespace

// Truncates an existing file. After a failure the stream is not open, which keeps FollowHero and
// EndFrame idle.
std::optional<std::string> HeroTrace::Open(const std::string& path) {
    out_.open(path, std::ios::trunc);
    if (!out_) return "cannot write the trace file '" + path + "'";
    return std::nullopt;
}

void HeroTrace::FollowHero() {
    // Stopping while hero_ is set keeps ListenTo to one call per hero; a second call would record
    // every event twice. The check for an open file matters too: EndFrame empties events_ only
    // when it writes, so without a file the list would grow for the whole run.
    if (hero_ || !out_.is_open()) return;
    engine::GameObject* hero = engine_.scene().FindWithTag("Player");
    // A tagged object without a motor is not taken, so the search goes on in the next frame.
    if (!hero || !hero->GetComponent<kurokumo::HeroMotor>()) return;
    hero_ = hero;
    ListenTo(*hero);
}

// The handlers capture this and are not removed here, so the trace must stay alive as long as the
// hero can raise events. Components the hero lacks are skipped. Each event is recorded under the
// delegate's own name.
void HeroTrace::ListenTo(engine::GameObject& hero) {
    // The trace outlives every hero: it is a service, and scene objects go first.
    using kurokumo::HeroMotor;
    if (auto* motor = hero.GetComponent<HeroMotor>()) {
        motor->doJumpDel += [this] { Note("doJumpDel"); };
        motor->doBalanceDel += [this](bool b) { Note("doBalanceDel", b); };
        motor->doCombatDel += [this] { Note("doCombatDel"); };
        motor->doEvadeDel += [this](const std::string& s) { Note("doEvadeDel", s); };
        motor->doSneakDel += [this](bool b) { Note("doSneakDel", b); };
    }
    if (auto* anim = hero.GetComponent<kurokumo::HeroAnim>()) {
        anim->doSpeedDel += [this](float f) { Note("doSpeedDel", f); };
        anim->doSwitchDel += [this](bool b) { Note("doSwitchDel", b); };
        anim->doMeleeDel += [this](const std::string& s) { Note("doMeleeDel", s); };
    }
    if (auto* climb = hero.GetComponent<kurokumo::HeroClimb>()) {
        climb->doClimbDel += [this](const std::string& s) { Note("doClimbDel", s); };
    }
    if (auto* swim = hero.GetComponent<kurokumo::HeroSwim>()) swim->doSwimDel += [this] { Note("doSwimDel"); };
    if (auto* physic = hero.GetComponent<kurokumo::HeroPhysic>()) {
        physic->doPhysDel += [this](const std::string& s) { Note("doPhysDel", s); };
    }
}

void HeroTrace::Note(const char* event, json argument) {
    json entry = {{"event", event}};
    // Only a null argument is left out; false, 0 and an empty string are kept, so doBalanceDel
    // with false gives an entry whose arg is false.
    if (!argument.is_null()) entry["arg"] = std::move(argument);
    events_.push_back(std::move(entry));
}

// Keys of a component the hero lacks are left out rather than set to null, so a reader of the
// trace must expect them to be missing.
json HeroTrace::HeroState(engine::GameObject& hero) const {
    const engine::Transform& t = hero.transform();
    json state = {{"position", Vector(t.position())}, {"yaw", t.eulerAngles().y}};
    if (auto* body = hero.GetComponent<engine::Rigidbody>()) state["velocity"] = Vector(body->velocity());
    if (auto* player = hero.GetComponent<kurokumo::Player>()) state["health"] = player->health;
    if (auto* motor = hero.GetComponent<kurokumo::HeroMotor>()) {
        state["grounded"] = motor->grounded;
        state["moveState"] = kurokumo::NameOf(motor->moveState);
    }
    if (auto* anim = hero.GetComponent<kurokumo::HeroAnim>()) {
        state["mainState"] = kurokumo::NameOf(anim->mainState);
        state["attackState"] = kurokumo::NameOf(anim->attackState);
        state["evadeState"] = kurokumo::NameOf(anim->evadeState);
        // HeroAnim and HeroClimb each keep a climbState; separate keys stop the second from
        // overwriting the first.
        state["animClimbState"] = kurokumo::NameOf(anim->climbState);
    }
    if (auto* climb = hero.GetComponent<kurokumo::HeroClimb>()) {
        state["climbState"] = kurokumo::NameOf(climb->climbState);
    }
    if (auto* swim = hero.GetComponent<kurokumo::HeroSwim>()) state["inWater"] = swim->isSwimming;
    if (auto* physic = hero.GetComponent<kurokumo::HeroPhysic>()) {
        state["isRagdoll"] = physic->isRagdoll;
        state["isAlive"] = physic->isAlive;
    }
    json clips = json::array();
    if (auto* player = hero.GetComponent<engine::ClipPlayer>()) {
        for (const auto& clip : player->states()) {
            // Disabled clips are skipped, but an enabled clip of weight 0 is still listed.
            if (!clip->enabled) continue;
            clips.push_back({{"name", clip->name()}, {"time", clip->time}, {"weight", clip->weight}});
        }
    }
    state["clips"] = std::move(clips);
    return state;
}

// Runs once the frame's work is done, so the states are those the frame ended with, while the
// events come from anywhere within it.
void HeroTrace::EndFrame() {
    if (!out_.is_open()) return;
    json line = {{"frame", engine_.time().frameCount}, {"time", engine_.gameTime()}};
    line["hero"] = hero_ ? HeroState(*hero_) : json(nullptr);
    line["camera"] = hero_ ? CameraState(*hero_) : json(nullptr);
    const auto& manager = kurokumo::GameManager::instance;
    line["game"] = manager ? json{{"state", kurokumo::NameOf(manager->state())}} : json(nullptr);
    line["enemies"] = Enemies(engine_.scene());
    line["events"] = std::move(events_);
    // A moved-from json is null, so without this a frame with no events would write null instead
    // of an empty array.
    events_ = json::array();
    // Flushed per frame, so a run that dies still leaves every frame up to its end.
    out_ << line.dump() << '\n' << std::flush;
}

}  // namespace app
