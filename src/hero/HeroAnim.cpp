/*
 * Drives the hero's clips from one main state and its attack, evade and climb sub-states. Start
 * picks the sword models and subscribes to the motor, climb, swim and ragdoll events, whose
 * handlers change the state. From there FixedUpdate turns ground contact into falling, landing and
 * the return to standing or sword stance, Update lets the locomotion, combat and climbing helpers
 * play the state's clips, and LateUpdate bends the bones. The helpers read and write this object's
 * fields directly, so a change to one field can reach all of them. Start must come before the
 * steps, since it sets the transform that the late step reads.
 */
#include "hero/HeroAnim.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AttackMoves.h"
#include "hero/HandlerOf.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"
#include "hero/MotionSettings.h"

namespace kurokumo {

using engine::Vec3;

namespace {

constexpr float kLandingFastFactor = 10.0f;  // landing faster than walkSpeed × this ends it at once
constexpr float kLandingEndMargin = 0.3f;    // s before the landing clip's end that ends the landing
constexpr float kSwordSwitchTime = 0.4f;     // s into a draw or holster when the sword changes place
constexpr float kSwordSwitchRest = 1.0f;     // s after that before another switch is accepted
constexpr float kLeanShare = 0.3f;           // part of the lean that tilts the root bone
constexpr float kUpperBodyShare = -0.3f;     // part of the turn that the spine and head take back
constexpr float kLeanMinSpeed = 1.0f;        // m/s below which the hero stands straight
constexpr float kSidewaysLimit = 91.0f;      // degrees of travel beyond which the hero moves backwards

int SwordIndex(int selected) {
    // Stored values are never trusted as indexes.
    const int index = selected - 1;
    // Selected swords count from 1: a stored 1 gives slot 0, while 0 (index -1) and kSwordCount +
    // 1 both fall back to slot 0.
    return index >= 0 && index < persistence::Preferences::kSwordCount ? index : 0;
}

// An empty reference is skipped, so a hero without one of the sword models still runs.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string_view RollClip(EvadeState state) {
    switch (state) {
        case EvadeState::Forward: return "roll";
        case EvadeState::Backward: return "roll_back";
        case EvadeState::Left: return "roll_side_L";
        case EvadeState::Right: return "roll_side_R";
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // out a new EvadeState without a clip.
        case EvadeState::None: break;
    }
    return {};
}

// Every step plays clips and reads the motor; losing either switches the animation off.
bool HoldsItsPartners(HeroAnim& anim, const engine::Ref<engine::ClipPlayer>& clips, const engine::Ref<HeroMotor>& motor) {
    return engine::StillHolds(anim, {{"its ClipPlayer", clips}, {"its HeroMotor", motor}});
}

}  // namespace

// Each required() applies to the field named just before it: the two sword arrays and the four
// bones.
void HeroAnim::Describe(engine::FieldList<HeroAnim>& fields) {
    fields.field("useMotions", &HeroAnim::useMotions)
        .field("useProceduralMotions", &HeroAnim::useProceduralMotions)
        .field("Sword_Hand_temp", &HeroAnim::Sword_Hand_temp)
        .required()
        .field("Sword_Holster_temp", &HeroAnim::Sword_Holster_temp)
        .required()
        .field("walkSpeed", &HeroAnim::walkSpeed)
        .field("runSpeed", &HeroAnim::runSpeed)
        .field("sprintSpeed", &HeroAnim::sprintSpeed)
        .field("rotateSpeed", &HeroAnim::rotateSpeed)
        .field("shuffleSpeed", &HeroAnim::shuffleSpeed)
        .field("stopMotionModifier", &HeroAnim::stopMotionModifier)
        .field("clipSwordAttack", &HeroAnim::clipSwordAttack)
        .field("rootBone", &HeroAnim::rootBone)
        .required()
        .field("spine", &HeroAnim::spine)
        .required()
        .field("spine2", &HeroAnim::spine2)
        .required()
        .field("head", &HeroAnim::head)
        .required();
}

// The strings are the names that Invoke and CancelInvoke look up. "Fall" has to match the one used
// in DoJump, or the timed fall after a jump is lost.
HeroAnim::HeroAnim() {
    RegisterCall("Fall", [this] { Fall(); });
    RegisterCall("Land", [this] { Land(); });
    RegisterCall("DoLand", [this] { DoLand(); });
    RegisterCall("ResetEvade", [this] { ResetEvade(); });
    RegisterCall("ResetNinja", [this] { ResetNinja(); });
}

void HeroAnim::Awake() {
    a = gameObject().GetComponent<engine::ClipPlayer>();
    body = gameObject().GetComponent<engine::Rigidbody>();
    hMove = gameObject().GetComponent<HeroMotor>();
    if (!a || !body || !hMove) {
        engine::Log::Error("HeroAnim on '" + gameObject().name() +
                           "' needs a ClipPlayer, a Rigidbody and a HeroMotor on the same object");
        // Switched off before a is dereferenced below; the physics, frame and late steps rely on
        // the clips and the motor too.
        SetEnabled(false);
        return;
    }
    // Apply returns a text naming what it did not find, empty when nothing is missing. Gaps are
    // logged and the hero carries on.
    if (const std::string missing = MotionSettings::Apply(*a); !missing.empty()) engine::Log::Error(missing);
    obj = scene().FindWithTag("1");
}

void HeroAnim::OnEnable() { climbing.ForgetVariants(); }

void HeroAnim::Start() {
    if (!HoldsItsPartners(*this, a, hMove)) return;
    PickSword();
    hero = transform();
    srcSwordAttack = engine::Ref<engine::AudioSource>(gameObject().AddComponent<engine::AudioSource>());
    srcSwordAttack->playOnAwake = false;
    // Never left empty here: SwordMovement skips the attack input while aC is empty, and the
    // attack timing looks up its clip by this name.
    aC = a->defaultClip.empty() ? "idle" : a->defaultClip;
    impactM = "land";
    Subscribe();
    currRot = 0.0f;
    leanRot = 0.0f;
    lastRootForward = hero->forward();
    // The main state is not reset with the others. It begins as Falling, so a hero who starts on
    // the ground passes through DoLand and the landing clip before he can stand.
    attackState = AttackState::None;
    evadeState = EvadeState::None;
    climbState = ClimbState::None;
}

void HeroAnim::PickSword() {
    const persistence::Preferences& progress = preferences ? *preferences : persistence::Preferences::Instance();
    // One index serves both arrays, so the sword in the hand and the one in the holster belong to
    // the same selection.
    const auto index = static_cast<std::size_t>(SwordIndex(progress.SwordSelected()));
    sword_Hand = Sword_Hand_temp[index];
    sword_Holster = Sword_Holster_temp[index];
    // The hero starts unarmed.
    SetActive(sword_Hand, false);
    SetActive(sword_Holster, true);
}

// Meant to run once, from Start: a second call would add every handler again, and one combat event
// would then reach DoCombat twice. The motor is required, while climb, swim and ragdoll are
// optional and skipped when absent.
void HeroAnim::Subscribe() {
    hClimb = gameObject().GetComponent<HeroClimb>();
    hPhys = gameObject().GetComponent<HeroPhysic>();
    hSwim = gameObject().GetComponent<HeroSwim>();
    hMove->doJumpDel += HandlerOf(*this, &HeroAnim::DoJump);
    hMove->doBalanceDel += HandlerOf(*this, &HeroAnim::DoBalance);
    hMove->doCombatDel += HandlerOf(*this, &HeroAnim::DoCombat);
    hMove->doEvadeDel += HandlerOf(*this, &HeroAnim::DoEvade);
    hMove->doSneakDel += HandlerOf(*this, &HeroAnim::DoSneak);
    if (hClimb) hClimb->doClimbDel += HandlerOf(*this, &HeroAnim::DoClimb);
    if (hSwim) hSwim->doSwimDel += HandlerOf(*this, &HeroAnim::DoSwim);
    if (hPhys) hPhys->doPhysDel += HandlerOf(*this, &HeroAnim::DoPhysx);
}

engine::Input& HeroAnim::input() const { return engine().Service<engine::Input>(); }

// Without a motor the hero counts as airborne.
bool HeroAnim::grounded() const { return hMove && hMove->grounded; }

bool HeroAnim::swimming() const { return hSwim && hSwim->isSwimming; }

bool HeroAnim::swordShown() const { return sword_Hand && sword_Hand->activeSelf(); }

// Vertical speed is dropped so that a fast fall does not count as running or as a fast landing.
// The body is tested here because the per-step partner check covers only the clips and the motor.
Vec3 HeroAnim::XZVelo() const {
    const Vec3 v = body ? body->velocity() : Vec3(0.0f);
    return {v.x, 0.0f, v.z};
}

// ---- per-frame step

void HeroAnim::Update() {
    if (!HoldsItsPartners(*this, a, hMove)) return;
    // Placed before the useMotions test, so the time in a wall jump is counted even while no clips
    // are played.
    WatchWallJump();
    if (!useMotions) return;
    PlayState();
    combat.EndFadedAttack();
    // Any event that takes the state from a roll (a sneak, a draw, a climb) has ended the roll:
    // only the roll's own routine would, and the motor would push along it for good.
    if (evadeState != EvadeState::None && mainState != MainState::Evade) EndRoll();
}

void HeroAnim::WatchWallJump() {
    if (climbState != ClimbState::WallJump) {
        count = 0;
        return;
    }
    // The test is for equality, so the message goes out once per hang. count is 0 on the first
    // frame and is raised after the test, so with unstuckFrames at 50 the button is asked for on
    // the 51st frame in a row.
    if (count == unstuckFrames && obj) obj->SendMessage("DisplayButton", std::string("first123123"));
    ++count;
}

void HeroAnim::PlayState() {
    switch (mainState) {
        case MainState::Normal: locomotion.Movement(); break;
        case MainState::Jumping: locomotion.JumpOff(); break;
        case MainState::Falling: locomotion.FreeFall(); break;
        case MainState::Landing: locomotion.Dash(); break;
        case MainState::Climbing: climbing.ClimbMovement(); break;
        case MainState::Swimming: locomotion.SwimMovement(); break;
        case MainState::Balance: locomotion.BalanceMovement(); break;
        case MainState::Physic:
            // standUpM starts as a single space, which matches neither side, so no stand-up clip
            // plays until DoPhysx has stored "Front" or "Back".
            if (standUpM == "Front") a->CrossFade("stand_up", 0.2f);
            if (standUpM == "Back") a->CrossFade("stand_up_back", 0.2f);
            break;
        case MainState::Sneak: locomotion.Sneak(); break;
        case MainState::Evade: locomotion.EvadeMotions(); break;
        case MainState::Combat: combat.SwordMovement(); break;
    }
}

// ---- physics step

void HeroAnim::FixedUpdate() {
    if (!HoldsItsPartners(*this, a, hMove)) return;
    if (!useMotions) return;
    if (!grounded()) {
        if (mainState == MainState::Jumping) {
            // Being airborne arms the landing. The change from Jumping to Falling is left to the
            // call that DoJump scheduled, so the jump clip can play out.
            canLand = true;
        } else {
            Fall();
        }
        return;
    }
    inSprintJump = false;
    // Sent before Ground may change the state: the step that ends a landing still sends the
    // landing's speed of 0.
    AtKStateSpeedSender();
    Ground();
}

void HeroAnim::Ground() {
    switch (mainState) {
        case MainState::Jumping:
            // The first grounded step after the jump only arms the landing: the hero may still be
            // near the ground. A hop that never leaves it lands on the next one.
            if (!canLand) {
                canLand = true;
                return;
            }
            DoLand();
            return;
        case MainState::Falling:
            DoLand();
            return;
        case MainState::Landing: {
            // With impactRoll set, neither speed nor clip time ends the landing here; Land can
            // still do it.
            if (impactRoll) return;
            const engine::AnimationState* landing = (*a)[impactM];
            const bool fast = glm::length(XZVelo()) > walkSpeed * kLandingFastFactor;
            // With the default walkSpeed of 0.5 anything above 5 m/s ends the landing at once.
            // Otherwise a clip of 1.2 s ends it from 0.9 s on, and if the clip is not found, speed
            // is the only test left.
            if (fast || (landing && landing->time >= landing->length() - kLandingEndMargin)) GoBackToGroundMode();
            return;
        }
        case MainState::Climbing:
            // Feet touching the ground do not break off a climb; the climb sub-state has to be
            // None first.
            if (climbState == ClimbState::None) GoBackToGroundMode();
            return;
        case MainState::Swimming:
            GoBackToGroundMode();
            return;
        default:
            return;
    }
}

void HeroAnim::AtKStateSpeedSender() {
    // An attack takes precedence over a landing: its push speed is sent in every grounded step
    // while it lasts, and the landing's 0 only without one.
    if (attackState != AttackState::None) {
        doSpeedDel.Raise(AttackPushSpeed(attackState));
    } else if (mainState == MainState::Landing) {
        doSpeedDel.Raise(0.0f);
    }
}

// The model in the hand decides, not the state the hero came from, so a fall, a swim or a ragdoll
// needs no memory of the stance.
void HeroAnim::GoBackToGroundMode() { mainState = swordShown() ? MainState::Combat : MainState::Normal; }

// ---- state changes called by name or by the clips

void HeroAnim::Fall() {
    // Called both by the jump's timer and by each airborne physics step outside a jump, so the
    // conditions are tested again here: the timer may run out when the hero already stands, climbs
    // or swims.
    if (grounded() || climbState != ClimbState::None || swimming()) return;
    // A ragdoll and a roll keep their state in the air. Once a roll has ended, the next airborne
    // physics step brings the hero here again.
    if (mainState != MainState::Physic && mainState != MainState::Evade) mainState = MainState::Falling;
}

void HeroAnim::Land() {
    if (mainState == MainState::Landing) {
        mainState = MainState::Normal;
    } else {
        ClearEvade();
    }
}

void HeroAnim::DoLand() {
    canLand = false;
    mainState = MainState::Landing;
    // A landing soon after the last one would otherwise find "land" still held at its end.
    Rewind(impactM);
}

void HeroAnim::ResetEvade() { ClearEvade(); }

void HeroAnim::ResetNinja() { climbState = ClimbState::Edge; }

// lastMainState is stored when DoEvade enters a roll, so a roll begun in Combat ends in Combat;
// DoSneak may redirect it in between.
void HeroAnim::ClearEvade() {
    EndRoll();
    mainState = lastMainState;
}

void HeroAnim::EndRoll() {
    doSwitchDel.Raise(false);
    // LeanAndTurn leaves the bones alone during a roll, so angles from before it would be stale;
    // starting at zero lets the turn build up again smoothly.
    currRot = 0.0f;
    leanRot = 0.0f;
    evadeState = EvadeState::None;
}

// A clip that is not found is ignored.
void HeroAnim::Rewind(std::string_view clip) {
    if (engine::AnimationState* state = a ? (*a)[clip] : nullptr) state->time = 0.0f;
}

// ---- event handlers

void HeroAnim::DoJump() {
    canLand = false;
    mainState = MainState::Jumping;
    const engine::AnimationState* jump = a ? (*a)["jump"] : nullptr;
    // Each jump times its own fall; an earlier jump's must not cut this one short.
    CancelInvoke("Fall");
    // A jump clip of 0.8 s makes the fall due 0.8 s after take-off; without the clip the delay is
    // 0. Fall does nothing if the hero is grounded by then.
    Invoke("Fall", jump ? jump->length() : 0.0f);
}

void HeroAnim::DoBalance(bool b) {
    if (b) {
        mainState = MainState::Balance;
    } else {
        GoBackToGroundMode();
    }
}

void HeroAnim::DoCombat() {
    // isSwordSwitch stays set for 0.4 s before the models change and 1.0 s after, so a press
    // within about 1.4 s of the last accepted one is ignored.
    if (!grounded() || climbState != ClimbState::None || isSwordSwitch) return;
    if (mainState == MainState::Combat) {
        StartCoroutine(SwordSwitch(sword_Holster, sword_Hand, kSwordSwitchTime));
        mainState = MainState::Normal;
    } else {
        StartCoroutine(SwordSwitch(sword_Hand, sword_Holster, kSwordSwitchTime));
        mainState = MainState::Combat;
    }
}

// The references are taken by value because the coroutine outlives the call that starts it;
// reference parameters could dangle after the first wait.
engine::Coroutine HeroAnim::SwordSwitch(engine::Ref<engine::GameObject> goOn, engine::Ref<engine::GameObject> goOff,
                                        float seconds) {
    isSwordSwitch = true;
    co_await engine::WaitForSeconds{seconds};
    // Both changes happen without a wait between them, so the sword moves from one place to the
    // other in a single step.
    SetActive(goOn, true);
    SetActive(goOff, false);
    co_await engine::WaitForSeconds{kSwordSwitchRest};
    isSwordSwitch = false;
}

void HeroAnim::DoEvade(const std::string& s) {
    static const std::unordered_map<std::string, EvadeState> kByKey{
        {"W", EvadeState::Forward}, {"S", EvadeState::Backward}, {"A", EvadeState::Left}, {"D", EvadeState::Right}};
    if (const auto found = kByKey.find(s); found != kByKey.end()) {
        evadeState = found->second;
        Rewind(RollClip(evadeState));
    } else if (evadeState == EvadeState::None) {
        return;
    }
    // A second evade during a roll must not make the roll return to itself.
    if (mainState != MainState::Evade) lastMainState = mainState;
    mainState = MainState::Evade;
}

void HeroAnim::DoSneak(bool b) {
    if (b) {
        // Only the two standing modes are remembered. A sneak entered from another state, such as
        // a landing, returns to the mode stored before.
        if (mainState == MainState::Combat || mainState == MainState::Normal) sneakReturnState = mainState;
        mainState = MainState::Sneak;
    } else if (mainState == MainState::Evade && lastMainState == MainState::Sneak) {
        // A roll out of the sneak then returns to where the sneak began.
        lastMainState = sneakReturnState;
    } else {
        mainState = sneakReturnState;
    }
}

void HeroAnim::DoClimb(const std::string& s) { climbing.DoClimb(s); }

void HeroAnim::DoSwim() {
    // Ignored on the ground, where the next physics step would take the hero straight out of
    // Swimming again.
    if (!grounded()) mainState = MainState::Swimming;
}

void HeroAnim::DoPhysx(const std::string& s) {
    if (s == "Start") {
        // Ended here and not left to Update, which does not get as far as its own roll check while
        // useMotions is off.
        EndRoll();
        mainState = MainState::Physic;
    } else if (s == "End") {
        GoBackToGroundMode();
    } else if (s == "Front" || s == "Back") {
        standUpM = s;
    } else if (s == "Roll_Impact") {
        // The choice stays for later landings until "Land" puts the plain clip back.
        impactM = "roll_impact";
    } else if (s == "Land") {
        impactM = "land";
    }
}

// ---- late step

void HeroAnim::LateUpdate() {
    if (!HoldsItsPartners(*this, a, hMove)) return;
    if (!useMotions || !useProceduralMotions) return;
    LeanAndTurn();
}

// Works out the signed angle from the facing to the travel, eases the stored angles towards it,
// then rotates the hips by them and the upper body partly back. hero must have been set by Start.
void HeroAnim::LeanAndTurn() {
    namespace names = engine::input_names;
    const engine::Input& in = input();
    const float dt = time().deltaTime;
    const Vec3 v = XZVelo();
    const Vec3 forward = hero->forward();
    const Vec3 right = hero->right();
    float turn = 0.0f;
    if (glm::length(v) >= kLeanMinSpeed) {
        const float travel = engine::Angle(v, Vec3(forward.x, 0.0f, forward.z));
        // Angle gives no side, so the nearer of right and left supplies the sign: moving straight
        // right gives 90, straight left -90.
        turn = engine::Angle(v, right) > engine::Angle(v, -right) ? -travel : travel;
        const float horizontal = in.GetAxis(names::kHorizontal);
        if (std::abs(turn) > kSidewaysLimit) {
            if (in.GetAxis(names::kVertical) < 0.0f) {
                // Running backwards on purpose: the legs run backwards, the hips stay square.
                turn += turn > 0.0f ? -180.0f : 180.0f;
            } else if (v.z < 0.0f && horizontal == 0.0f) {
                turn = 0.0f;
            }
        }
        // The lean follows only at running speed with no sideways input; between kLeanMinSpeed and
        // runSpeed it keeps its last value.
        if (glm::length(v) >= runSpeed && horizontal == 0.0f) leanRot = engine::Lerp(leanRot, turn, dt * rotateSpeed);
    } else {
        currRot = 0.0f;
        leanRot = 0.0f;
    }
    if (!grounded() || evadeState != EvadeState::None) return;
    // At 60 frames per second and the default rotateSpeed of 3 the factor is 0.05, so a turn from
    // 0 towards 40 degrees moves 2 degrees in the first frame.
    currRot = engine::Lerp(currRot, turn, dt * rotateSpeed);
    const Vec3 up = hero->up();
    if (rootBone) {
        // Both rotations pass through the bone's own position, so the hips change angle without
        // shifting. A leanRot of 30 tilts them by 9 degrees.
        rootBone->RotateAround(rootBone->position(), forward, leanRot * kLeanShare);
        rootBone->RotateAround(rootBone->position(), up, currRot);
    }
    for (const engine::Ref<engine::Transform>& bone : {spine, spine2, head}) {
        // With currRot at 40 each of these bones is turned by -12 degrees, which keeps the chest
        // and head nearer to the facing.
        if (bone) bone->RotateAround(bone->position(), up, currRot * kUpperBodyShare);
    }
}

}  // namespace kurokumo
