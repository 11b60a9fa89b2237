#pragma once
// The vocabulary every hero component shares: its state enumerations, stored and compared as
// numbers (so the values never change), and the event types the components talk through.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace kurokumo {

// HeroMotor::moveState
enum class MoveState : std::int32_t {
    Normal = 0,
    Evade = 1,
    Walking = 2,
    Sprinting = 3,
    Sneaking = 4,
    Balancing = 5,
    CombatStance = 6,
};

// HeroAnim::mainState
enum class MainState : std::int32_t {
    Normal = 0,
    Jumping = 1,
    Falling = 2,
    Landing = 3,
    Climbing = 4,
    Swimming = 5,
    Balance = 6,
    Physic = 7,
    Sneak = 8,
    Evade = 9,
    Combat = 10,
};

// HeroAnim::attackState
enum class AttackState : std::int32_t {
    Attack_L1 = 0,
    Attack_L2 = 1,
    Attack_L3 = 2,
    Attack_R1 = 3,
    Attack_R2 = 4,
    Attack_R3 = 5,
    Unarmed_L1 = 6,
    Unarmed_L2 = 7,
    Unarmed_R1 = 8,
    Unarmed_R2 = 9,
    DrawSword = 10,
    ThrowShuriken = 11,
    None = 12,
};

// HeroAnim::evadeState
enum class EvadeState : std::int32_t {
    Forward = 0,
    Backward = 1,
    Left = 2,
    Right = 3,
    None = 4,
};

// HeroAnim::climbState: the animation's view of the climb phase. It is never converted by number
// from HeroClimbState; the climb component announces phases as text.
enum class HeroAnimClimbState : std::int32_t {
    WallClimb = 0,
    WallJump = 1,
    Overhang = 2,
    Prepare = 3,
    PreShort = 4,
    PreOh = 5,
    Ledge = 6,
    Catch = 7,
    Climb = 8,
    Short = 9,
    Edge = 10,
    Corner = 11,
    HangL = 12,
    HangR = 13,
    Top = 14,
    None = 15,
};

// HeroClimb::climbState: the climb component's own phase.
enum class HeroClimbState : std::int32_t {
    WallClimb = 0,
    LedgeJump = 1,
    WallJump = 2,
    Prepare = 3,
    PreShort = 4,
    Climb = 5,
    Edge = 6,
    Overhang = 7,
    Top = 8,
    Corner = 9,
    None = 10,
};

// HeroCamera::camState
enum class CameraState : std::int32_t {
    FirstPerson = 0,
    ThirdPerson = 1,
    Orbit = 2,
};

// Raised by HeroMotor.
using JumpDelegate = engine::Event<>;
using BalanceDelegate = engine::Event<bool>;
using CombatDelegate = engine::Event<>;
using EvadeDelegate = engine::Event<const std::string&>;
using SneakDelegate = engine::Event<bool>;
// Raised by HeroAnim.
using MotionSendSpeedDelegate = engine::Event<float>;
using EvadeSwitchDelegate = engine::Event<bool>;
using MeleeDelegate = engine::Event<const std::string&>;
// Raised by HeroClimb, HeroSwim and HeroPhysic.
using ClimbDelegate = engine::Event<const std::string&>;
using SwimDelegate = engine::Event<>;
using PhysDelegate = engine::Event<const std::string&>;

}  // namespace kurokumo
