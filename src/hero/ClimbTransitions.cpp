// HeroClimb: jumping up to a climb, climbing walls, vaulting ledges and pulling up on top.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/HeroClimb.h"

namespace kurokumo {

using engine::Vec3;

namespace {
constexpr float kTopOfWall = 1.1f;         // × h: a wall climber this close below the top hangs from it
constexpr float kLedgeClearance = 0.3f;   // m above the ledge's pivot that the vault rises to
constexpr float kVaultLength = 2.0f;      // m forward over the ledge
constexpr float kVaultLanding = 1.8f;     // m from the rise point where the vault comes down
constexpr float kVaultSink = 3.0f;        // m below, the point the landing sinks towards
constexpr float kPullUpHeight = 2.3f;     // m above the hanging spot
constexpr float kPullUpRise = 2.1f;       // m risen before the step forward
constexpr float kPullUpStep = 1.5f;       // m forward onto the top
constexpr float kPullUpDone = 0.7f;       // m from the raised point where the pull-up ends
}  // namespace

void HeroClimb::WallJump() {
    engine::Transform& self = transform();
    const float dt = time().deltaTime;
    if (grounded()) {
        MoveTo(self.position() + self.up() * (dt * climbSpeed * 8.0f));
        return;
    }
    switch (HeldKind()) {
        case ClimbObjectKind::Area: {
            const Vec3 target = nextPoint - self.up() * heightOffsetToEdge - self.forward() * offsetToWall;
            MoveTo(engine::Lerp(self.position(), target, dt * climbSpeed * 8.0f));
            if (glm::distance(self.position(), target) <= arrivedDistance) {
                Raise("WallClimb");
                climbState = ClimbState::WallClimb;
            }
            break;
        }
        case ClimbObjectKind::Wall:
            Raise("WallClimb");
            climbState = ClimbState::WallClimb;
            break;
        default:
            Climb();
            break;
    }
}

void HeroClimb::WallClimb() {
    engine::Transform& self = transform();
    const Vec3 local = LocalPoint();
    if (std::abs(local.y) < heightOffsetToEdge * kTopOfWall) {
        Raise("Edge");
        climbState = ClimbState::Edge;
    } else {
        SmoothToSpot(std::abs(local.z), offsetToWall, engine::kForward, -engine::kForward);
        const float vertical = input().GetAxis(engine::input_names::kVertical);
        inputVec = self.position();
        if (vertical > 0.0f) {
            inputVec = self.position() + self.up();
        } else if (vertical < 0.0f) {
            inputVec = self.position() - self.up();
            engine::RaycastHit hit;
            const bool wallBelow = engine::Physics::Raycast(engine(), self.position(), self.forward(), hit,
                                                            offsetToWall + wallRayMargin, climbLayers);
            if (!wallBelow || grounded()) climbState = ClimbState::None;
        }
        if (vertical != 0.0f) MoveTo(engine::Lerp(self.position(), inputVec, time().deltaTime * climbSpeed * 1.3f));
    }
    if (EHeld() && !eHeldSinceCatch && !grounded()) climbState = ClimbState::None;
}

void HeroClimb::LedgeJump() {
    engine::Transform& self = transform();
    const float dt = time().deltaTime;
    const float ledgeY = curT->position().y;
    const Vec3 risen(lastHeroPos.x, ledgeY + kLedgeClearance, lastHeroPos.z);
    const Vec3 startPosition = self.position();
    const Vec3 startUp = self.up();
    const bool above = startPosition.y > ledgeY;
    if (!above && !isLedgeEnd) {
        MoveTo(engine::Lerp(startPosition, risen, dt * climbSpeed * 5.0f));
        return;
    }
    if (!isLedgeEnd) MoveTo(engine::Lerp(self.position(), risen + self.forward() * kVaultLength, dt * climbSpeed * 9.0f));
    if (glm::distance(risen, self.position()) < kVaultLanding) return;
    isLedgeEnd = true;
    MoveTo(engine::Lerp(self.position(), startPosition - startUp * kVaultSink, dt * climbSpeed));
    if (grounded()) climbState = ClimbState::None;
}

void HeroClimb::PullUp() {
    engine::Transform& self = transform();
    const float dt = time().deltaTime;
    const Vec3 raised = lastHeroPos + self.up() * kPullUpHeight;
    if (glm::distance(self.position(), lastHeroPos) <= kPullUpRise) {
        MoveTo(engine::Lerp(self.position(), raised, dt * climbSpeed * 4.5f));
    } else {
        MoveTo(engine::Lerp(self.position(), raised + self.forward() * kPullUpStep, dt * climbSpeed * 4.0f));
        if (glm::distance(raised, self.position()) >= kPullUpDone) climbState = ClimbState::None;
    }
    isPullUp = false;
}

}  // namespace kurokumo
