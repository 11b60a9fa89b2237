#pragma once
// The hero's animation state machine. It keeps the main state and the attack, evade and climb
// sub-states, changes them on the motor's, climb's, swim's and ragdoll's events, lands and grounds
// the hero in the physics step, plays the clips of the current state every frame, and bends the
// skeleton into a lean and a turn towards the direction of travel in the late step.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hero/ClimbMotions.h"
#include "hero/CombatMotions.h"
#include "hero/HeroTypes.h"
#include "hero/LocomotionMotions.h"
#include "persistence/Preferences.h"

namespace engine {
template <class T>
class FieldList;
class AudioClip;
class AudioSource;
class ClipPlayer;
class GameObject;
class Input;
class Rigidbody;
}  // namespace engine

namespace kurokumo {

class HeroClimb;
class HeroMotor;
class HeroPhysic;
class HeroSwim;

class HeroAnim : public engine::Component {
public:
    using ClimbState = HeroAnimClimbState;
    using SwordModels = std::array<engine::Ref<engine::GameObject>, persistence::Preferences::kSwordCount>;

    static constexpr int unstuckFrames = 50;  // frames hanging in a wall jump before the unstuck button

    bool useMotions = true;             // off: no landing, no clips, no lean; events still change states
    bool useProceduralMotions = true;   // the late-step lean and turn; off during a ragdoll
    SwordModels Sword_Hand_temp;        // sword in hand, by selected sword - 1
    SwordModels Sword_Holster_temp;     // holstered sword, by selected sword - 1
    float walkSpeed = 0.5f;             // m/s from which the walking clips play
    float runSpeed = 2.7f;              // m/s from which the jogging clips play and the hero leans
    float sprintSpeed = 6.0f;           // m/s from which the jogging clip plays faster
    float rotateSpeed = 3.0f;           // 1/s, rate of the lean and turn
    float shuffleSpeed = 7.0f;          // 1/s, rate at which the remembered facing follows a turn
    float stopMotionModifier = 1.56f;   // factor on runSpeed above which releasing W plays "stop"
    std::shared_ptr<const engine::AudioClip> clipSwordAttack;  // the swing of each sword attack
    engine::Ref<engine::Transform> rootBone;
    engine::Ref<engine::Transform> spine;
    engine::Ref<engine::Transform> spine2;
    engine::Ref<engine::Transform> head;
    // Where the selected sword is read; null for the process-wide record.
    persistence::Preferences* preferences = nullptr;

    MainState mainState = MainState::Falling;
    AttackState attackState = AttackState::None;
    EvadeState evadeState = EvadeState::None;
    ClimbState climbState = ClimbState::None;
    engine::Ref<engine::GameObject> sword_Hand;
    engine::Ref<engine::GameObject> sword_Holster;

    MotionSendSpeedDelegate doSpeedDel;
    EvadeSwitchDelegate doSwitchDel;
    MeleeDelegate doMeleeDel;

    HeroAnim();
    static void Describe(engine::FieldList<HeroAnim>& fields);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void DoJump();
    void DoBalance(bool b);
    void DoCombat();
    void DoEvade(const std::string& s);
    void DoSneak(bool b);
    void DoClimb(const std::string& s);
    void DoSwim();
    void DoPhysx(const std::string& s);

    void Fall();
    void Land();
    void DoLand();
    void ResetEvade();
    void ResetNinja();

private:
    friend class LocomotionMotions;
    friend class CombatMotions;
    friend class ClimbMotions;

    engine::Input& input() const;
    bool grounded() const;
    bool swimming() const;
    bool swordShown() const;
    engine::Vec3 XZVelo() const;
    void PickSword();
    void Subscribe();
    void WatchWallJump();
    void PlayState();
    void Ground();
    void GoBackToGroundMode();
    void ClearEvade();
    // Ends the roll and hands the motor back, leaving the main state alone.
    void EndRoll();
    void AtKStateSpeedSender();
    void LeanAndTurn();
    // Rewinds a clip that may still be held at its end from the last time it played.
    void Rewind(std::string_view clip);
    engine::Coroutine SwordSwitch(engine::Ref<engine::GameObject> goOn, engine::Ref<engine::GameObject> goOff,
                                  float seconds);

    LocomotionMotions locomotion{*this};
    CombatMotions combat{*this};
    ClimbMotions climbing{*this};
    MainState lastMainState = MainState::Normal;   // where an evade returns
    MainState sneakReturnState = MainState::Normal;  // where leaving the sneak returns
    bool canLand = true;
    bool inSprintJump = false;
    bool stopMotion = false;
    bool stopMotionSword = false;
    bool impactRoll = false;
    bool isSwordSwitch = false;
    std::string impactM = "land";  // the landing clip
    std::string aC;                // the one-shot clip whose progress ends a roll or an attack
    std::string standUpM = " ";
    float currRot = 0.0f;  // degrees, turn of the hips towards the travel
    float leanRot = 0.0f;  // degrees, sideways lean at speed
    engine::Vec3 lastRootForward{0.0f, 0.0f, 1.0f};
    int count = 0;  // consecutive frames in a wall jump

    engine::Ref<engine::GameObject> obj;  // the unstuck button, tagged "1"
    engine::Ref<engine::ClipPlayer> a;
    engine::Ref<engine::AudioSource> srcSwordAttack;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> hero;
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<HeroPhysic> hPhys;
    engine::Ref<HeroSwim> hSwim;
};

}  // namespace kurokumo
